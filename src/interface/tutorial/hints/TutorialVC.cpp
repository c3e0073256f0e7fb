// The hints' routines. What each hint points at and waits for is in TutorialVCHints.cpp.
#include "interface/tutorial/hints/TutorialVC.h"

#include <algorithm>

#include "game_state/model/BWModel.h"
#include "interface/markers/ColorStationVC.h"
#include "interface/markers/ProductionVC.h"
#include "interface/tutorial/hints/MessageBoxVC.h"
#include "platform/core/Clock.h"
#include "platform/core/Scenes.h"
#include "scene/level/Game.h"
#include "scene/persistence/PersistentData.h"

namespace Branwick::inline UI {
namespace {

// The sequence runs from 0 to this number. Later numbers belong to the separate routines below.
constexpr int LastOfSequence = 22;
/// The numbered hints that wait for nothing.
constexpr int TutorialHints[] = {0, 1, 3, 4, 5, 7, 8, 9, 13, 14, 16, 18, 19, 20, 21, 22};
constexpr int WelcomeHint = 0, StartStrokeHint = 2, EndStrokeHint = 3, BuildSawmillHint = 12;
constexpr int FirstColorHint = 37;

constexpr float PauseSeconds = 1;
constexpr float BlinksPerSecond = 4;

// True once a production that makes a colour is complete and has something in store. The range
// test relies on the colours standing together in ResourceType.
bool IsColorTrainReady() {
    for (const auto& [id, station] : Game::Model().LevelObjectsModel.Productions) {
        const ResourceType resource = station.ProducingResource.V();
        const bool isColor = resource >= ResourceType::ColorA && resource <= ResourceType::ColorH;
        if (isColor && !station.Incomplete.V() && !station.StoredResources.IsEmpty())
            return true;
    }
    return false;
}

bool IsColorHintDue(int n) {
    const ColorTrainsModel& trains = Game::Model().ColorTrainsModel;
    switch (n) {
        case 0: return IsColorTrainReady();
        case 1: return trains.TrainsScheduled.V() > 6;
        case 2: return trains.TrainsScheduled.V() >= 4;
        // Only 3 is left here, as ColorTrainsTutorial turns away numbers outside 0 to 3.
        default: return !trains.ForcedProduction.V().empty();
    }
}

}

// Ends the sequence without cutting its routine short. The loop wakes when the bubble closes,
// counts one further and finds itself past the end.
void TutorialVC::Stop() {
    _nextTutorialNumber = LastOfSequence + 1;
}

Routine TutorialVC::ShowTutorial() {
    co_await Seconds(PauseSeconds);
    for (ProductionVC* marker : ProductionVC::All())
        if (!_buildingProductionVC && marker->BuildButton().Object().IsActive())
            _buildingProductionVC = marker;

    while (_nextTutorialNumber <= LastOfSequence) {
        // Copied, because Stop may change the number while the hint is still open.
        const int hint = _nextTutorialNumber;
        // A bubble from any routine holds the sequence up. Hints 2, 6, 10, 11, 12, 15 and 17 are
        // not in the list and also wait for their event.
        if (MessageBoxVC::IsVisible() || (std::ranges::count(TutorialHints, hint) == 0 && !EventPassed(hint))) {
            co_await NextFrame();
            continue;
        }
        if (hint == BuildSawmillHint)
            StartRoutine(BlinkBuildButton());
        co_await ShowUntilDone(hint);
        ++_nextTutorialNumber;
        // In real time, so a paused game does not delay it. The two stroke hints are followed up
        // without a pause.
        co_await RealSeconds(hint == StartStrokeHint || hint == EndStrokeHint ? 0 : PauseSeconds);
    }
}

Routine TutorialVC::ShowUntilDone(int index) {
    Show(index);
    // Has to follow Show, which hides the button.
    MessageBoxVC::ShowButtons(index == WelcomeHint);
    co_await Until([&] { return !MessageBoxVC::IsVisible() || IsDone(index); });
    // Still visible means that the hint was done rather than closed by the player, who has
    // otherwise closed it already.
    if (MessageBoxVC::IsVisible())
        MessageBoxVC::Close();
}

// Swings the face's alpha between about 0.5 and 1 until the button is gone or inactive. The phase
// covers 4 a second, so there and back takes half a second, also while the game is paused.
Routine TutorialVC::BlinkBuildButton() {
    const Handle<Button> button = _buildingProductionVC ? &_buildingProductionVC->BuildButton() : nullptr;
    float phase = 0, direction = 1;
    while (button && button->Object().IsActive()) {
        button->Face->Tint = button->Face->Tint.WithAlpha(phase * 0.5f + 0.5f);
        phase += Clock::RealDelta() * direction * BlinksPerSecond;
        // Set by the side that was overshot, not just reversed, so a long frame cannot leave the
        // phase stuck outside the range.
        if (phase < 0 || phase > 1)
            direction = phase < 0 ? 1 : -1;
        co_await NextFrame();
    }
}

// Waits as long as it takes for a free screen and the hint's event. The flag's pointer is held
// across the waits, so its text must outlive the routine, as a literal does.
Routine TutorialVC::FeatureHint(int index, const char* flag) {
    co_await RealSeconds(PauseSeconds);
    co_await Until([&] { return !MessageBoxVC::IsVisible() && EventPassed(index); });
    // Stored before the hint is shown, so it counts as given even if the level is left with the
    // bubble open.
    PersistentData::SetInt(flag, 1);
    co_await ShowUntilDone(index);
}

Routine TutorialVC::LevelHint(int index) {
    co_await RealSeconds(PauseSeconds);
    // Unlike FeatureHint, this drops the hint when another bubble is open.
    if (!MessageBoxVC::IsVisible())
        co_await ShowUntilDone(index);
}

Routine TutorialVC::AddTrainTutorial() {
    return FeatureHint(23, "Tutorial:AddTrain");
}

Routine TutorialVC::BreakTrainTutorial() {
    return FeatureHint(24, "Tutorial:BreakTrain");
}

Routine TutorialVC::UpgradeTrainTutorial() {
    return FeatureHint(25, "Tutorial:UpgradeTrain");
}

Routine TutorialVC::BuildBridgeTutorial() {
    co_await FeatureHint(26, "Tutorial:BuildBridge");
    co_await Until([&] { return !MessageBoxVC::IsVisible() && EventPassed(27); });
    Show(27);
}

Routine TutorialVC::BuildTunnelTutorial() {
    return FeatureHint(28, "Tutorial:BuildTunnel");
}

Routine TutorialVC::SlopeTutorial() {
    return FeatureHint(29, "Tutorial:Slope");
}

Routine TutorialVC::ElectricityTutorial() {
    co_await Seconds(PauseSeconds);
    if (MessageBoxVC::IsVisible())
        co_return;
    co_await ShowUntilDone(30);
    co_await ShowUntilDone(31);
}

Routine TutorialVC::TeslaTutorial() {
    return LevelHint(32);
}

Routine TutorialVC::DrainageTutorial() {
    return LevelHint(33);
}

Routine TutorialVC::LongTrainTutorial() {
    return LevelHint(34);
}

Routine TutorialVC::CustomsTutorial() {
    return LevelHint(35);
}

// Numbers 1 to 3 show hints 38 to 40, and 0 has a routine of its own for hint 37. The flag is
// stored only after the hint has ended.
Routine TutorialVC::ColorTrainsTutorial(int n) {
    if (n < 0 || n > 3)
        co_return;
    co_await RealSeconds(n == 0 ? 3 * PauseSeconds : PauseSeconds);
    co_await Until([&] { return !MessageBoxVC::IsVisible() && IsColorHintDue(n); });
    if (n == 0)
        co_await FirstColorTrainHint();
    else
        co_await ShowUntilDone(FirstColorHint + n);
    PersistentData::SetInt(fmt::format("Tutorial:ColorTrains{}", n), 1);
}

// Points at the first station that shows its outgoing icon, or stands in the middle of the screen
// if none does.
Routine TutorialVC::FirstColorTrainHint() {
    Handle<ColorStationVC> station;
    for (ColorStationVC* marker : Scenes::FindAll<ColorStationVC>())
        if (!station && marker->OutgoingIconVisible())
            station = marker;

    MessageBoxVC::Show(station ? &station->Object() : nullptr, {}, fmt::format("Tutorial{}", FirstColorHint));
    // With a station, the hint also ends when its icon goes. Without one, it stays until the
    // bubble is closed.
    co_await While([&] { return MessageBoxVC::IsVisible() && (!station || station->OutgoingIconVisible()); });
    if (MessageBoxVC::IsVisible())
        MessageBoxVC::Close();
}

}
