/*
 * Builds the road of levels for the campaign in DLCName, moves the camera along it and starts the
 * chosen level. SetUp reads the seasons and passes them to BuildRoad, which adds the panels and
 * then sets the camera's target. SizeDelta is the running end of the road while panels are added;
 * afterwards LevelSelectorCamera uses it to turn fractions into positions. RunLevel records the
 * choice, and a routine then reads the level from its season's bundle and hands it to LevelLoader.
 */
#include "front_end/selector/LevelSelector.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>

#include "front_end/garage/LevelSelectorGarage.h"
#include "front_end/selector/EpochItem.h"
#include "front_end/selector/LevelPanel.h"
#include "front_end/selector/LevelSelectorCamera.h"
#include "interface/results/VictoryScreenVC.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "platform/core/Screen.h"
#include "platform/input/Gamepad.h"
#include "platform/input/Pointer.h"
#include "platform/io/Preferences.h"
#include "platform/render/recipes/RecipeLine.h"
#include "scene/Music.h"
#include "scene/level/LevelLoader.h"
#include "scene/loading/SceneLoader.h"
#include "scene/loading/SceneNames.h"
#include "scene/settings/Flag.h"
#include "scene/settings/Hotkey.h"
#include "scene/settings/InputManager.h"
#include "scene/templates/PrefabsHolder.h"
#include "utility/scene/Pool.h"

namespace Branwick::inline Menu {
namespace {

// Seconds.
constexpr float FirstVisitPause = 3;
// Smoothing times for the camera's spring, not durations: Glide divides 2 by them, so 0.35 gives a
// rate of about 5.7 and 0.1 gives 20, a quicker glide.
constexpr float FirstVisitMovingTime = 0.35f;
constexpr float LaterMovingTime = 0.1f;

// World units along the road.
constexpr float WheelStep = 0.8f;
constexpr float EdgeStep = 0.5f;
constexpr float EdgeShareOfWidth = 1.f / 200;

/// The value of the flag "open-level" that opens the whole road.
constexpr float OpenEverything = 3;

bool wasSlided = false;
// These statics outlive the scene, which is how a later visit knows the campaign and that the road
// was shown before.
const ResetOnShutdown reset{[] {
    wasSlided = false;
    LevelSelector::SizeDelta = {};
    LevelSelector::DLCName.clear();
}};

/// The name, if the palette has it: it comes from a file.
std::string KnownColour(const std::string& name) {
    if (name.empty())
        return name;
    try {
        // Called only for the exception it throws on an unknown colour, which turns the name into
        // an empty one.
        PrefabsHolder::Prefabs().Models.PaletteColor(name);
        return name;
    } catch (const RecipeError&) {
        return {};
    }
}

std::string LastLevelKey() {
    return "gLastLevel" + LevelSelector::DLCName;
}

/// The road is open up to the furthest available level, whatever is recorded for those before it.
int CountOpenLevels(const std::vector<SeaonBundle>& seasons, const SavedData& progress) {
    int total = 0, furthest = 0;
    for (const SeaonBundle& season : seasons)
        for (int index = 0; index < std::ssize(season.Info.Levels); ++index) {
            ++total;
            // A count, not an index: if only the fifth level is available, furthest is 5 and the
            // first five panels open.
            if (progress.IsAvailable(season.BundleName, index))
                furthest = total;
        }
    Log::Error("levelsInBundle {}", total);
    // The flag opens a share of the road in thirds: with 40 levels, 1 opens 13, 2 opens 26 and 3
    // opens all 40. It can only add to what progress has opened.
    const float share = static_cast<float>(Flag::GetIntFlag("open-level", 0)) / OpenEverything;
    return std::max(furthest, FloorToInt(share * static_cast<float>(total)));
}

// Prefers the level after the last one played, then that level itself, then the first panel. The
// range check covers a stored number that no longer fits the road. The list must not be empty.
LevelPanel& PanelToSelect(const std::vector<LevelPanel*>& panels, int lastLevel) {
    for (const int index : {WrappingAdd(lastLevel, 1), lastLevel})
        if (index >= 0 && index < std::ssize(panels) && panels[index]->IsActive())
            return *panels[index];
    return *panels.front();
}

std::optional<Bundle> OpenLevels(const std::string& bundleName) {
    try {
        Bundle bundle(SeasonBundles::LevelsFile(bundleName));
        Log::Debug("LevelAssetBundle: {}", bundle.Path().string());
        Log::Debug("LevelAssetBundle[0]: {}", bundle.AssetNames().empty() ? "" : bundle.AssetNames().front());
        return bundle;
    } catch (const std::exception& error) {
        Log::Error("The levels of {} cannot be opened: {}", bundleName, error.what());
        return std::nullopt;
    }
}

// An index beyond the bundle's levels makes at() throw, so it ends as a null level like any other
// read failure.
LevelBytes ReadLevel(const Bundle& bundle, const std::string& bundleName, int index) {
    try {
        return ShareLevel(std::move(SeaonBundleLevels::Read(bundle).Levels.at(index)));
    } catch (const std::exception& error) {
        Log::Error("Level {} of {} cannot be read: {}", index, bundleName, error.what());
        return nullptr;
    }
}

float EdgeScroll() {
    const std::optional<Vec2> pointer = Pointer::Position();
    if (!pointer || pointer->y < 0 || pointer->y > Screen::Size().y)
        return 0;
    // The margin is taken from the width though it is applied to the height: a 1920 by 1080 screen
    // gives 9.6 pixels, so the road scrolls down at y up to 9.6 and up from 1070.4.
    const float margin = Screen::Size().x * EdgeShareOfWidth;
    return pointer->y <= margin ? -EdgeStep : pointer->y >= Screen::Size().y - margin ? EdgeStep : 0;
}

}

Routine LevelSelector::SetUp() {
    // Makes IsBusy true until the bundles are closed, so the back button does nothing meanwhile.
    // OnDestroy clears it too, in case the scene goes first.
    IsLoading = true;
    Music::KeepOnePlayer();
    Clock::SetTimeScale(1);
    while (!PrefabsHolder::Check(*this))
        co_await NextFrame();

    std::vector<Bundle> opened;
    const std::vector<SeaonBundle> seasons = Seasons::Read(DLCName, &opened);
    Log::Error("Loaded");
    Guarded("The level selector's road", [&] { BuildRoad(seasons); });
    OnLateUpdate();
    co_await NextFrame();

    // One bundle is closed per frame, which spreads the work instead of stalling a single frame.
    while (!opened.empty()) {
        opened.pop_back();
        co_await NextFrame();
    }
    Log::Error("Unload");
    IsLoading = false;
    Hotkey::SetSuspend(false);
}

void LevelSelector::BuildRoad(const std::vector<SeaonBundle>& seasons) {
    const SavedData progress = SavedData::Load();
    const int openLevels = CountOpenLevels(seasons, progress);
    // SizeDelta is static and still holds the road of the previous visit; the first panel must
    // stand at zero.
    SizeDelta = {};
    _panelPlaces.clear();

    std::vector<LevelPanel*> panels;
    for (const SeaonBundle& season : seasons) {
        if (!season.Info.Levels.empty())
            AddEpoch(season.Info);
        for (int index = 0; index < std::ssize(season.Info.Levels); ++index) {
            panels.push_back(&AddPanel(season, index, progress));
            // AddPanel has already counted this panel, so _levelsCount is its position from 1:
            // with 5 open levels, the panel at index 4 compares 5 with 5 and opens.
            panels.back()->SetActive(_levelsCount <= openLevels);
        }
    }
    if (panels.empty())
        return;

    const int lastLevel = Preferences::GetInt(LastLevelKey());
    PanelToSelect(panels, lastLevel).SetSelected(true);
    // Comes before the event and the scrolling, so that both find the road at its full length.
    EndRoad(panels.back()->Delta());
    RoadBuilt.Raise(panels);

    if (wasSlided) {
        View.Camera->MovingTime = LaterMovingTime;
        ScrollToLevel(lastLevel);
    } else {
        ScrollToUp();
        StartRoutine(PauseBeforeScrollToLastLevel(lastLevel));
    }
}

void LevelSelector::AddEpoch(const SeasonBundleInfo& season) const {
    EpochItem& item = View.EpochItemTemplate->Instantiate(View.Epochs.Get()).Get<EpochItem>();
    item.SetColor(season.UIColor);
    item.SetIcon(season.Icon);
    item.SetLabel(season.Name);
    // The epoch is added before its panels, so the count is the road index of its first level:
    // after a season of 12 levels, the next one starts at 12.
    item.StartIndex = _levelsCount;
    item.Object().MoveToFirstSibling();
}

LevelPanel& LevelSelector::AddPanel(const SeaonBundle& season, int index, const SavedData& progress) {
    const SeasonBundleItem& item = season.Info.Levels[index];
    if (!View.PanelTemplate) {
        Log::Error("LEVEL PANEL IS NULL");
        throw std::logic_error("The road has no panel to copy");
    }
    LevelPanel& panel = Pool::Instantiate<LevelPanel>(*View.PanelTemplate);
    panel.Object().SetName(fmt::format("Level{}", _levelsCount));
    panel.Object().SetParent(View.Road.Get());
    panel.Object().SetPosition(SizeDelta);
    // Kept for PanelNearestTheMiddle. The position is taken before the step is added, so panel n
    // stands at the sum of the steps before it.
    _panelPlaces.push_back(SizeDelta);
    panel.SelectorColor = season.Info.Color;
    panel.SeasonBundle = season.BundleName;
    // The names come from a file: only templates there are may be planted. Panels are pooled, so the list starts
    // afresh.
    panel.Roadside.clear();
    std::ranges::copy_if(season.Info.Roadside, std::back_inserter(panel.Roadside),
                         [](const std::string& id) { return PrefabsHolder::Prefabs().FindLevelObject(id) != nullptr; });
    panel.LevelIndex = index;
    panel.Selector = this;
    panel.Ratings = View.Ratings;
    panel.NewTrainScreen = View.Garage->View.NewTrainPanel->Object();
    panel.SetIcon(Pool::Instantiate(View.IconPrefab(item.IconPrefab, KnownColour(season.Info.Ground))));
    panel.SetStarsCount(progress.GetTotalStarsCount(season.BundleName, index));
    panel.SetCaption(item.LevelName);
    // The main campaign opens with a lesson, which is its level 0.
    panel.SetLevelNumber(DLCName.empty() ? _levelsCount : _levelsCount + 1);

    SizeDelta += panel.Delta();
    ++_levelsCount;
    return panel;
}

void LevelSelector::EndRoad(const Vec3& step) const {
    Vec3 cursor = SizeDelta;
    for (const Handle<SceneObject>& piece : View.EndRoadPanel) {
        piece->SetPosition(cursor);
        cursor += step;
    }
    // The extent grows by a single step however many end pieces there are: 10 equal panels make a
    // road of 11 steps, which OnUpdate counts on.
    SizeDelta += step;
}

Routine LevelSelector::PauseBeforeScrollToLastLevel(int lastLevel) const {
    ScrollToLevel(lastLevel);
    co_await RealSeconds(FirstVisitPause);
    View.Camera->MovingTime = FirstVisitMovingTime;
    // Set only once the pause is over; until then a rebuilt road still counts as a first visit.
    wasSlided = true;
}

void LevelSelector::ScrollToLevel(int index) const {
    // Sets only the target, and the next MoveCamera glides towards it: level 5 of 20 gives 0.25.
    // The road must have a level, as the count is the divisor.
    View.Camera->TargetPosition = static_cast<float>(index) / static_cast<float>(_levelsCount);
}

void LevelSelector::ScrollToUp() const {
    // The doubled count is passed as world units, so 20 levels ask for 40; the camera clamps the
    // target at the road's end.
    View.Camera->ForceMove(_levelsCount * 2);
}

void LevelSelector::RunLevel(const std::string& bundleName, int index, int levelNumber, const std::string& levelName,
                             Component& starter) {
    // The first call sets the latch and later ones return. Only a failed read clears it again.
    if (std::exchange(_isStartingLevel, true))
        return;
    Preferences::SetInt(LastLevelKey(), levelNumber);
    Preferences::Save();
    starter.StartRoutine(RunLevelImpl(bundleName, index, levelName));
}

// The bundle stays open for a frame after the level is taken from it.
Routine LevelSelector::RunLevelImpl(std::string bundleName, int index, std::string levelName) {
    // The names are parameters by value because the routine outlives the call to RunLevel, whose
    // references may be gone after the first wait.
    std::optional<Bundle> bundle = OpenLevels(bundleName);
    const LevelBytes level = bundle ? ReadLevel(*bundle, bundleName, index) : nullptr;
    co_await NextFrame();

    Log::Debug("Index = {}", index);
    Log::Debug("Level is null?: {}", !level);
    if (level) {
        Log::Debug("Level.bytes Length: {}", level->size());
        Log::Debug("LevelLoaderParams: {} {}_{} {}", level->size(), bundleName, index, levelName);
    }
    Log::Debug("Bundle is null? {}", !bundle);
    if (bundle) {
        bundle.reset();
        Log::Debug("Bundle Unloaded");
    }
    if (!level) {
        _isStartingLevel = false;
        co_return;
    }
    LevelLoader::LoadGame({.Level = level, .Bundle = bundleName, .LevelIndex = index, .Name = levelName});
    Log::Debug("LevelLoader.LoadGame() was called");
}

bool LevelSelector::IsBusy() {
    return SceneLoader::Instance().IsLoading || IsLoading;
}

void LevelSelector::OnBackButtonClick() const {
    if (!IsBusy())
        SceneLoader::Load(SceneNames::MainMenu);
}

void LevelSelector::OnUpdate() {
    LevelSelectorGarage& garage = *View.Garage;
    // The road is one step longer than its panels: with 10 levels, a target of 0.25 gives 2.75 and
    // so index 3. This must precede the next line, which falls back on it.
    _minShownLevel = RoundToInt(View.Camera->TargetPosition * static_cast<float>(_levelsCount + 1));
    _middleShownLevel = PanelNearestTheMiddle();
    MoveCamera(Pointer::Wheel().y * WheelStep);
    View.BackGamepadButton->SetActive(!garage.IsExpanded());
    // Scrolling goes on while hotkeys are suspended; only the gamepad's commands below are held
    // back.
    if (Hotkey::Suspend())
        return;

    if (Gamepad::WentDown("Cancel")) {
        if (garage.IsExpanded())
            garage.SetExpanded(false);
        else
            OnBackButtonClick();
    }
    if (Gamepad::WentDown("MenuSettings"))
        garage.SetExpanded(!garage.IsExpanded());
}

void LevelSelector::OnLateUpdate() {
    const int keys = InputManager::GetKey("Up", KeyCode::UpArrow, KeyCode::W) -
                     InputManager::GetKey("Down", KeyCode::DownArrow, KeyCode::S);
    // Called even when nothing is pressed, because the camera glides only inside MoveCamera.
    // Opposite keys held together cancel out.
    MoveCamera(static_cast<float>(keys) + EdgeScroll());
}

int LevelSelector::PanelNearestTheMiddle() const {
    const Camera& camera = View.Camera->Object().Get<Camera>();
    const float middle = static_cast<float>(Screen::Height()) / 2;
    // Stays the answer when there are no panels. Otherwise the smallest distance on the screen
    // wins, and a tie keeps the lower index.
    int nearest = _minShownLevel;
    float best = std::numeric_limits<float>::max();
    for (int index = 0; index < std::ssize(_panelPlaces); ++index)
        if (const float away = std::abs(camera.WorldToScreen(_panelPlaces[index]).y - middle); away < best) {
            best = away;
            nearest = index;
        }
    return nearest;
}

void LevelSelector::MoveCamera(float dy) const {
    // While the ratings are shown the glide stops as well, not just the input.
    if (!View.Ratings->IsShown())
        View.Camera->MoveCamera(dy);
}

}
