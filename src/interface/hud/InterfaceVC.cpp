// What the HUD shows of the level, and pause and speed.
#include "interface/hud/InterfaceVC.h"

#include "game_state/actions/ChangeGameStatusAction.h"
#include "interface/tooltips/Tooltip.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/core/Clock.h"
#include "platform/core/Math.h"
#include "platform/core/Numbers.h"
#include "scene/level/Game.h"
#include "scene/level/LevelLoader.h"
#include "scene/money/MoneyUtils.h"
#include "scene/persistence/PersistentData.h"
#include "scene/runtime/GameRuntime.h"
#include "scene/settings/Hotkey.h"
#include "scene/settings/SettingsState.h"
#include "scene/templates/GamePrefabs.h"
#include "simulation/BWClient.h"
#include "simulation/challenges/ChallengesUpdater.h"
#include "track_input/TrackTools.h"

namespace Branwick::inline UI {
namespace {

// Keeps the HUD in step with the level's model and turns the pause toggle and the speed choice
// into actions. PropertyChanged redraws funds, pace, clock and challenges, the costlier parts just
// when their property reports a change. OnUpdate polls what is not followed by a subscription
// here: the Alt keys, the idle return and the menu keys. OnPauseToggle and SetSpeed send an
// action, and ShowPace follows once the model has changed. OnEnable sets _showAll, which the next
// PropertyChanged uses up to draw both challenges in full.
constexpr const char* ReturnOption = "Options:ReturnToSwitchMode";
/// While a level starts its challenges are set up, which is no news.
constexpr float QuietStart = 1;

}

void InterfaceVC::OnEnable() {
    PersistentData::SetInt(ReturnOption, 0);
    ReadSettings();
    // OpenMenu suspends the hotkeys, so this lifts a suspension left over from a menu that was
    // never continued.
    Hotkey::SetSuspend(false);
    _subscriptions.push_back(
        Game::Runtime().InterfaceRuntime.Changed.Subscribe([this] { OnInterfaceRuntimeChange(); }));
    _subscriptions.push_back(SettingsState::OnSettingsChange.Subscribe([this] { ReadSettings(); }));
    _subscriptions.push_back(TrackTools::Used.Subscribe(DelayAutoSwithModeOff));
    // Set before the base class is enabled, so that a PropertyChanged made from there already
    // draws everything.
    _showAll = true;
    BindedComponent::OnEnable();
    // The subscription reports later changes; this call marks the mode that is on already.
    OnInterfaceRuntimeChange();
}

void InterfaceVC::OnDisable() {
    BindedComponent::OnDisable();
    // The handlers capture this, and OnEnable appends a fresh set, so keeping the old ones would
    // run each handler twice after enabling again.
    _subscriptions.clear();
}

void InterfaceVC::ReadSettings() {
    _returnToSwitchMode = PersistentData::GetInt(ReturnOption, 1) == 1;
}

void InterfaceVC::OnUpdate() {
    ShowPanels();
    ReturnToIdleWhenUnused();
    if (Ui.MenuScreen->IsActiveSelf())
        FollowMenuKeys();
}

void InterfaceVC::OnHideShow(bool hidden) {
    _extActive = !hidden;
    ShowPanels();
}

void InterfaceVC::ShowPanels() {
    // The hide toggle, the editor and the Alt keys can each hide the panels alone. Since the state
    // is worked out afresh every time, letting go of Alt does not bring back panels that
    // OnHideShow has hidden.
    for (const auto& panel : Ui.HudPanels)
        panel->SetActive(!LevelLoader::IsEditing() && _extActive && !Keyboard::IsAltHeld());
}

void InterfaceVC::PropertyChanged(GeneralModel& general, BWModel&) {
    ShowPanels();
    for (const auto& part : Ui.GameInterface)
        part->SetActive(!LevelLoader::IsEditing() && !general.Won.V() &&
                        general.DefeatReason.V() == DefeatReason::None);
    Ui.FundsText->SetText(MoneyUtils::Format(general.Money()));
    if (general.IsPaused.IsChanged() || general.Speed.IsChanged())
        ShowPace(general);
    ShowClock(general);
    // The first call after enabling draws everything, as though every property had changed.
    const bool all = std::exchange(_showAll, false);
    if (all || general.ChallengeA.IsChanged())
        ShowChallenge(0, general.ChallengeA, all);
    if (all || general.ChallengeB.IsChanged())
        ShowChallenge(1, general.ChallengeB, all);
    // ModeButtons is indexed by the value of InterfaceMode, so the order of the enum and that of
    // the buttons must stay the same.
    Ui.ModeButtons[static_cast<int>(InterfaceMode::Bridges)]->Object().SetActive(!general.BridgesProhibited.V());
    Ui.ModeButtons[static_cast<int>(InterfaceMode::Tunnels)]->Object().SetActive(!general.TunnelsProhibited.V());
}

void InterfaceVC::ShowPace(const GeneralModel& general) {
    Ui.PauseToggle->SetValueSilently(general.IsPaused.V());
    // A pause is a time scale of 0. Other speeds are rounded to a whole number, halves to the even
    // one: 2.5 runs at 2 and 3.5 at 4.
    Clock::SetTimeScale(general.IsPaused.V() ? 0 : RoundHalfToEven(general.Speed.V()));

    size_t face = 0;
    // Finds the last of the speeds that is not above the present one. With 1, 2 and 4, a speed of
    // 3 passes 2 but not 4 and shows the face for 2; anything below 1 keeps the first face.
    while (face + 1 < Speeds.size() && general.Speed.V() >= static_cast<float>(Speeds[face + 1]))
        ++face;
    for (size_t i = 0; i < Speeds.size(); ++i)
        Ui.SpeedFaces[i]->SetActive(i == face);
}

void InterfaceVC::ShowClock(const GeneralModel& general) {
    const int second = FloorToInt(general.LevelTime());
    Ui.TimeLabel->SetText(FormatTime(second));

    const std::array times{&general.Time1Star, &general.Time2Stars, &general.Time3Stars};
    for (size_t star = 0; star < times.size(); ++star) {
        const Deadline& deadline = Ui.Deadlines[star];
        const int time = times[star]->V();
        // The texts wait for a new deadline, while the bar and the icon below depend on the
        // running time and are set on every call.
        if (times[star]->IsChanged()) {
            deadline.Time->SetText(FormatTime(time));
            deadline.Tooltip->SetParams({FormatTime(time)});
        }
        // The bar empties towards the deadline: 30 seconds into a deadline of 90 leaves two
        // thirds. Past the deadline the clamp holds it at 0.
        deadline.ProgressBar->FillAmount = 1 - Clamp01(general.LevelTime() / static_cast<float>(time));
        // Compares whole seconds, so a deadline of 90 still stands at 90.9 and fails at 91.
        deadline.IconFailed->SetActive(time < second);
    }
}

void InterfaceVC::ShowChallenge(size_t slot, const ChallengeInfoProperty& challenge, bool all) {
    const ChallengeSlot& ui = Ui.Challenges[slot];
    const ChallengeType type = challenge.Type.V();
    if (all || challenge.Type.IsChanged()) {
        const auto& icons = Game::Prefabs().UI.ChallengeIconsDark;
        const auto index = static_cast<size_t>(type);
        // A type beyond the end of the icon list gets an empty picture, which in turn selects the
        // "NoData" key below.
        ui.Icon->Picture = index < icons.size() ? Sprite(icons[index].Name) : Sprite();
        if (index < icons.size())
            ui.Icon->Tint = icons[index].Tint;
        ui.Tooltip->SetKey(ui.Icon->Picture ? std::string(EnumName(type)) : "NoData", {0, 0});
    }
    if (all || challenge.Achieved.IsChanged())
        ShowAchieved(slot, challenge);
    // A full draw must set the bar even if the progress has not changed; otherwise
    // UpdateChallengeUI checks that first.
    if (all)
        ShowProgress(challenge, *ui.Progress, *ui.Tooltip);
    else
        UpdateChallengeUI(challenge, *ui.Progress, *ui.Tooltip);
    // Copies the tooltip's key and figures, so it has to come after the steps that set them.
    ui.Text->SetKey(ui.Tooltip->Key(), ui.Tooltip->Params());
}

void InterfaceVC::ShowAchieved(size_t slot, const ChallengeInfoProperty& challenge) {
    const ChallengeSlot& ui = Ui.Challenges[slot];
    const bool achieved = challenge.Achieved.V();
    // A challenge that starts out achieved is a limit, which can be broken; the others are goals
    // to reach. A limit shows just its failure and a goal just its completion, so an unbroken
    // limit and an unreached goal show neither mark.
    const bool isALimit = ChallengesUpdater::InitiallyAchieved(challenge.Type.V());
    ui.IconFailed->SetActive(isALimit && !achieved);
    ui.Completed->SetActive(!isALimit && achieved);
    // A write of the same value counts as a change too, and must not sound again.
    if (std::exchange(_shownAchieved[slot], achieved) == !achieved && Clock::TimeSinceSceneLoad() > QuietStart)
        Game::SoundSource().PlayOnce(achieved ? Game::Prefabs().Sound.ChallengePass
                                              : Game::Prefabs().Sound.ChallengeFail);
}

void InterfaceVC::UpdateChallengeUI(const ChallengeInfoProperty& challenge, Panel& bar, Tooltip& tooltip) {
    if (challenge.Progress.IsChanged())
        ShowProgress(challenge, bar, tooltip);
}

void InterfaceVC::ShowProgress(const ChallengeInfoProperty& challenge, Panel& bar, Tooltip& tooltip) {
    const int argument = challenge.Argument.V();
    const int progress = challenge.Progress.V();
    // The casts avoid integer division: 3 of 4 gives 0.75, not 0. Progress beyond the argument,
    // such as 5 of 4, fills the bar and no more.
    bar.FillAmount = Clamp01(static_cast<float>(progress) / static_cast<float>(argument));
    tooltip.SetParams(ChallengeArguments(challenge.Type.V(), argument, progress));
}

void InterfaceVC::OnPauseToggle(bool paused) {
    // A toggle that merely matches the model sends no action and raises no event.
    if (paused == Game::Model().GeneralModel.IsPaused.V())
        return;
    Game::ActionSender().SendAction(ChangeGameStatusAction{.IsPaused = paused});
    PauseSwitchHandler.Raise(paused);
}

void InterfaceVC::SetSpeed(int speed) {
    const GeneralModel& general = Game::Model().GeneralModel;
    // Choosing the present speed does nothing while the level runs, but is sent while it is
    // paused. The speed is floored first, so 2.5 counts as 2.
    if (FloorToInt(general.Speed.V()) != speed || general.IsPaused.V())
        Game::ActionSender().SendAction(ChangeGameStatusAction{.Speed = static_cast<float>(speed)});
}

}
