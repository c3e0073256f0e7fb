/*
 * Decides which engines the player's levels and stars unlock, hands each picker its share, and
 * announces an engine newly won. That happens once, on start. Afterwards the component
 * coordinates: a picker that opens calls back to have the others closed and the shared dimming
 * shown, and on each update gamepad input is turned into calls on the open picker.
 */
#include "front_end/garage/LevelSelectorGarage.h"

#include <algorithm>

#include "game_state/statistics/UserStat.h"
#include "platform/input/Gamepad.h"
#include "scene/persistence/SavedData.h"
#include "scene/settings/Hotkey.h"
#include "utility/animation/Tweener.h"

namespace Branwick::inline Menu {
namespace {

using namespace GarageRecords;

// What each engine asks for: levels with a result, and stars. A row is a generation.
// clang-format off
constexpr int TrainLevels[EngineCount]{
     0,  0,  0, 50,
     2,  2,  2, 50,
    10, 10, 10, 50,
    20, 20, 20, 50,
    30, 30, 30, 50,
    40, 40, 40, 50};
// Along each row both tables rise or stay level, so the unlocked models of a generation are always
// its first ones, and a picker's count of them can serve as a limit. An engine that asks for 0
// stars is never announced.
constexpr int TrainStars[EngineCount]{
    0,  10,  40, 255,
    0,  25,  80, 270,
    0,  60, 125, 290,
    0, 105, 185, 310,
    0, 160, 225, 325,
    0, 210, 240, 340};
// clang-format on

constexpr float FadeTime = 1;
constexpr float AnnouncementFadeTime = 0.5f;

// Starts from the present opacity, so a fade that replaces an unfinished one goes on without a
// jump.
Routine FadeTo(Handle<Widget> widget, float opacity, float duration) {
    const float start = widget->Opacity;
    Tweener fade(duration, [&](float t) { widget->Opacity = Lerp(start, opacity, t); });
    co_await fade;
}

/// From full, wherever a showing had got to.
Routine FadeOut(Handle<Widget> widget, float duration) {
    Tweener fade(duration, [&](float t) { widget->Opacity = 1 - Clamp01(t); });
    co_await fade;
}

}

Sprite LevelSelectorGarage::EngineIcon(int engine) {
    // The names count from 1: engine 6 is generation 6 / 4 + 1 = 2 and model 6 % 4 + 1 = 3.
    return fmt::format("engines/engine_{}_{}", engine / Variants + 1, engine % Variants + 1);
}

std::string LevelSelectorGarage::EngineNameKey(int engine) {
    return fmt::format("Loco{}_{}", engine / Variants + 1, engine % Variants + 1);
}

void LevelSelectorGarage::OnStart() {
    // Comes before Set, whose announcement suspends the hotkeys again.
    Hotkey::SetSuspend(false);
    const SavedData::Totals totals = SavedData::Load().GetTotalStarsAndLevels();
    Set(totals.Levels, totals.Stars);
    UserStat::IncreaseTo(UserStat::Stat::Stars, totals.Stars);
    UserStat::IncreaseTo(UserStat::Stat::Levels, totals.Levels);
}

void LevelSelectorGarage::Set(int totalLevels, int totalStars) {
    EngineFlags availability;
    for (int i = 0; i < EngineCount; ++i)
        availability[i] = totalLevels >= TrainLevels[i] && totalStars >= TrainStars[i];
    View.StarsCount->SetText(std::to_string(totalStars));

    // It may convert the stored choices, which the pickers then read.
    Achieved achieved = GetAchievedTrains();
    for (int epoch = 0; epoch < Epochs; ++epoch) {
        const int first = epoch * Variants;
        View.Pickers[epoch]->SetAvailability(std::span(availability).subspan(first, Variants),
                                             std::span(TrainStars).subspan(first, Variants), ChoiceKey(epoch), first);
    }

    std::optional<int> newTrain;
    // The exchange runs only for an available engine that costs stars, so a locked one keeps its
    // flag for later. If engines 1 and 5 are won together, both are marked, but only 5, the last,
    // is shown.
    for (int i = 0; i < EngineCount; ++i)
        if (availability[i] && TrainStars[i] != 0 && !std::exchange(achieved.Trains[i], true))
            newTrain = i;
    if (newTrain)
        StartRoutine(ShowNewTrain(*newTrain));
    if (newTrain || achieved.MustBeSaved)
        SetAchievedTrains(achieved.Trains);
}

void LevelSelectorGarage::SetExpanded(bool expanded) {
    _expanded = expanded;
    if (expanded)
        return View.Pickers.front()->OnIconClick();
    HideAll();
    // The pickers leave the dimming behind when they close; it must not stay over the road, catching every click.
    if (!View.Fade->IgnoresPointer)
        HideFade();
}

void LevelSelectorGarage::HideOthers(const LevelSelectorGarageTrainPicker* open) const {
    for (const auto& picker : View.Pickers)
        if (picker != open)
            picker->Hide();
}

void LevelSelectorGarage::StartFade(bool shown) {
    // Set at once, not when the fade ends, so clicks pass through while the dimming is still
    // fading out. SetExpanded reads it to tell whether the dimming is already going: a second
    // FadeOut would flash back to full.
    View.Fade->IgnoresPointer = !shown;
    // Two fades running together would both write the opacity.
    _fading.Stop();
    _fading = StartRoutine(shown ? FadeTo(View.Fade, 1, FadeTime) : FadeOut(View.Fade, FadeTime));
}

Routine LevelSelectorGarage::ShowNewTrain(int newTrainIndex) const {
    Hotkey::SetSuspend(true);
    // Made transparent before it is activated, or it could flash up at the opacity its last
    // showing left.
    View.NewTrainPanel->Opacity = 0;
    View.NewTrainPanel->Object().SetActive(true);
    View.NewTrainStars->SetText(std::to_string(TrainStars[newTrainIndex]));
    View.NewTrainName->SetKey(EngineNameKey(newTrainIndex));
    View.NewTrainImage->Picture = EngineIcon(newTrainIndex);
    View.NewTrainPanel->StartRoutine(FadeTo(View.NewTrainPanel, 1, AnnouncementFadeTime));
    co_await NextFrame();
    View.VideoImage->SetActive(true);
}

void LevelSelectorGarage::OnCloseNewTrainClick() const {
    Hotkey::SetSuspend(false);
    View.NewTrainPanel->Object().SetActive(false);
}

void LevelSelectorGarage::OnUpdate() {
    if (_expanded)
        SteerWithGamepad();
    if (View.NewTrainPanel->Object().IsActiveSelf() && Gamepad::WentUp("Confirm"))
        OnCloseNewTrainClick();
}

void LevelSelectorGarage::SteerWithGamepad() const {
    const auto& pickers = View.Pickers;
    // No picker is open after a click has chosen a model, though the garage stays expanded.
    const auto open = std::ranges::find_if(pickers, [](const auto& picker) { return picker->IsExpanded(); });
    if (open == pickers.end())
        return;
    LevelSelectorGarageTrainPicker& picker = **open;
    if (Gamepad::WentDown("SelectLeft") && picker.Selected() > 0)
        picker.SetSelected(picker.Selected() - 1);
    // With three models unlocked Available() is 3, so the selection stops at index 2.
    if (Gamepad::WentDown("SelectRight") && picker.Selected() < picker.Available() - 1)
        picker.SetSelected(picker.Selected() + 1);
    if (Gamepad::WentDown("SelectDown") && open != pickers.begin())
        open[-1]->OnIconClick();
    // Only this direction needs the test: a generation's first model asks for no stars and for
    // more levels than the one before it, so the earlier generations of an unlocked one are
    // unlocked too.
    if (Gamepad::WentDown("SelectUp") && open + 1 != pickers.end() && open[1]->Available() > 0)
        open[1]->OnIconClick();
}

}
