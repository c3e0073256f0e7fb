// What the HUD shows of the level, and pause and speed.
#include "interface/hud/InterfaceVC.h"

#include "game_state/actions/PlayActions.h"
#include "interface/tooltips/Tooltip.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/core/Clock.h"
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

constexpr const char* ReturnOption = "Options:ReturnToSwitchMode";
/// While a level starts its challenges are set up, which is no news.
constexpr float QuietStart = 1;

}

void InterfaceVC::OnEnable() {
    PersistentData::SetInt(ReturnOption, 0);
    ReadSettings();
    Hotkey::SetSuspend(false);
    _subscriptions.push_back(
        Game::Runtime().InterfaceRuntime.Changed.Subscribe([this] { OnInterfaceRuntimeChange(); }));
    _subscriptions.push_back(SettingsState::OnSettingsChange.Subscribe([this] { ReadSettings(); }));
    _subscriptions.push_back(TrackTools::Used.Subscribe(DelayAutoSwithModeOff));
    BindedComponent::OnEnable();
    OnInterfaceRuntimeChange();
}

void InterfaceVC::OnDisable() {
    BindedComponent::OnDisable();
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
    if (general.ChallengeA.IsChanged())
        ShowChallenge(0, general.ChallengeA);
    if (general.ChallengeB.IsChanged())
        ShowChallenge(1, general.ChallengeB);
    Ui.ModeButtons[static_cast<int>(InterfaceMode::Bridges)]->Object().SetActive(!general.BridgesProhibited.V());
    Ui.ModeButtons[static_cast<int>(InterfaceMode::Tunnels)]->Object().SetActive(!general.TunnelsProhibited.V());
}

void InterfaceVC::ShowPace(const GeneralModel& general) {
    Ui.PauseToggle->SetValueSilently(general.IsPaused.V());
    Clock::SetTimeScale(general.IsPaused.V() ? 0 : RoundHalfToEven(general.Speed.V()));

    size_t face = 0;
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
        if (times[star]->IsChanged()) {
            deadline.Time->SetText(FormatTime(time));
            deadline.Tooltip->SetParams({FormatTime(time)});
        }
        deadline.ProgressBar->FillAmount = 1 - Clamp01(general.LevelTime() / static_cast<float>(time));
        deadline.IconFailed->SetActive(time < second);
    }
}

void InterfaceVC::ShowChallenge(size_t slot, const ChallengeInfoProperty& challenge) {
    const ChallengeSlot& ui = Ui.Challenges[slot];
    const ChallengeType type = challenge.Type.V();
    ui.Icon->Picture = ChallengeIcon(type);
    ui.Progress->FillAmount = static_cast<float>(challenge.Progress.V()) / static_cast<float>(challenge.Argument.V());
    ui.Tooltip->SetKey(ui.Icon->Picture ? std::string(EnumName(type)) : "NoData",
                       ChallengeArguments(type, challenge.Argument.V(), challenge.Progress.V()));
    ui.Text->SetKey(ui.Tooltip->Key(), ui.Tooltip->Params());

    const bool achieved = challenge.Achieved.V();
    const bool isALimit = ChallengesUpdater::InitiallyAchieved(type);
    ui.IconFailed->SetActive(isALimit && !achieved);
    ui.Completed->SetActive(!isALimit && achieved);
    if (std::exchange(_shownAchieved[slot], achieved) == !achieved && Clock::TimeSinceSceneLoad() > QuietStart)
        Game::SoundSource().PlayOnce(achieved ? Game::Prefabs().Sound.ChallengePass
                                              : Game::Prefabs().Sound.ChallengeFail);
}

void InterfaceVC::OnPauseToggle(bool paused) {
    if (paused == Game::Model().GeneralModel.IsPaused.V())
        return;
    Game::ActionSender().SendAction(ChangeGameStatusAction{.IsPaused = paused});
    PauseSwitchHandler.Raise(paused);
}

void InterfaceVC::SetSpeed(int speed) {
    const GeneralModel& general = Game::Model().GeneralModel;
    if (FloorToInt(general.Speed.V()) != speed || general.IsPaused.V())
        Game::ActionSender().SendAction(ChangeGameStatusAction{.Speed = static_cast<float>(speed)});
}

}
