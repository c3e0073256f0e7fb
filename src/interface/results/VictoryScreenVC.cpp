/*
 * Fills a single panel from a report and switches its parts on or off by mode. Opening it stores
 * the workshop id that votes, comments and the back button use later, hides the objects that would
 * show through, and suspends the hotkeys; hiding it undoes the last two. Keys are turned into
 * clicks on the same buttons the mouse uses, so both ways share one set of handlers. From there
 * the player starts the level, restarts it, leaves it, or sets off the finale if the level holds a
 * rocket.
 */
#include "interface/results/VictoryScreenVC.h"

#include "game_state/actions/ChangeGameStatusAction.h"
#include "game_state/model/BWModel.h"
#include "interface/Captions.h"
#include "interface/results/CreditsVC.h"
#include "interface/results/ScreenKeys.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/core/Scenes.h"
#include "platform/render/Camera.h"
#include "scene/camera/CameraVC.h"
#include "scene/campaign/CampaignState.h"
#include "scene/level/Game.h"
#include "scene/level/LevelLoader.h"
#include "scene/objects/Rocket.h"
#include "scene/persistence/PersistentData.h"
#include "scene/settings/Hotkey.h"
#include "scene/templates/GamePrefabs.h"
#include "scene/vendors/Vendors.h"
#include "simulation/BWClient.h"

namespace Branwick::inline UI {
namespace {

using Mode = VictoryScreenVC::Mode;

// Sets each star both ways, so a reused panel keeps nothing from an earlier report. A count of 2
// lights indexes 0 and 1 and turns the others off; 0 turns off all.
void ShowFirst(const std::vector<Handle<SceneObject>>& stars, int count) {
    for (int i = 0; const auto& star : stars)
        star->SetActive(i++ < count);
}

void ShowChallenge(const VictoryScreenVC::ChallengeParts& parts, const VictoryScreenVC::Challenge& challenge,
                   Mode mode) {
    parts.Icon->Picture = ChallengeIcon(challenge.Type);
    parts.Label->SetKey(std::string(EnumName(challenge.Type)),
                        ChallengeArguments(challenge.Type, challenge.Parameter, challenge.Value));
    parts.FilledStar->SetActive(challenge.Passed);
    parts.Done->SetActive(challenge.Passed);
    // In the briefing an unpassed challenge is still open, not failed, so neither mark is shown.
    parts.Fail->SetActive(!challenge.Passed && mode != Mode::Objectives);
}

/// The open tab takes no clicks, but stands out instead of fading.
void MarkTab(Button& tab, bool open) {
    tab.SetInteractable(!open);
    // Set after the call above so that full opacity is the value that stays.
    tab.Object().Get<Widget>().Opacity = 1;
    SetButtonKind(tab.Object(), open ? ButtonKind::Soft : ButtonKind::Flat);
}

// The order of the list is the priority. It stops after one click, since a handler may close the
// panel and change which buttons are active; with no active button nothing happens.
void ClickFirstActive(std::initializer_list<Handle<Button>> buttons) {
    for (const auto& button : buttons)
        if (button->Object().IsActiveSelf())
            return button->Click();
}

}

void VictoryScreenVC::OnWake() {
    const auto on = [this](const Handle<Button>& button, std::function<void()> action) {
        button->Clicked.Subscribe(*this, std::move(action));
    };
    on(_parts.StartButton, [this] { OnStartButtonClick(); });
    on(_parts.ContinueButton, [this] { OnDoneButtonClick(); });
    on(_parts.RestartButton, [] { LevelLoader::LoadGame(LevelLoader::CurrentParameters()); });
    on(_parts.CloseButton, [this] { Hide(); });
    on(_parts.BackButton, [this] { DoQuit(_workshopLevelId); });
    on(_parts.UserButton, [this] { ShowTab(false); });
    on(_parts.WorldButton, [this] { ShowTab(true); });
    on(_parts.LikeButton, [this] { CastVote(Vote::Positive, *_parts.LikeButton); });
    on(_parts.DislikeButton, [this] { CastVote(Vote::Negative, *_parts.DislikeButton); });
    // The item is looked up at the click, because the id changes with each report shown.
    on(_parts.CommentsButton, [this] {
        if (const auto item = Vendors::Workshop().FindObject(_workshopLevelId))
            item->ShowObjectPage();
    });
}

void VictoryScreenVC::Show(Mode mode, const Report& report) {
    _parts.Screen->SetActive(true);
    // Must come before the calls below: the level name, the votes and the rank hint read this
    // field, not the report.
    _workshopLevelId = report.WorkshopLevelId;
    ShowLevelName(mode, report.LevelNameOrAuthor);
    // Ratings carry no stars, time or challenges, so those parts are left untouched.
    if (mode != Mode::Ratings)
        ShowStars(mode, report);
    ShowControls(mode, report);
    ShowHistograms(mode, report);
    for (const auto& object : HideWhileShown)
        if (object)
            object->SetActive(false);
    Hotkey::SetSuspend(true);
}

// Switches on each object in the list that still exists, whatever its state was before the panel
// opened.
void VictoryScreenVC::Hide() {
    _parts.Screen->SetActive(false);
    for (const auto& object : HideWhileShown)
        if (object)
            object->SetActive(true);
    Hotkey::SetSuspend(false);
}

// A play-test has no briefing whose closing would wake the hotkeys again.
void VictoryScreenVC::OnDestroy() {
    // Restarting and quitting do not go through Hide, and the suspension is not held by this
    // object, so it would outlast the panel. If the panel is already hidden, the hotkeys are left
    // as they are.
    if (IsShown())
        Hotkey::SetSuspend(false);
}

void VictoryScreenVC::ShowLevelName(Mode mode, const std::string& levelNameOrAuthor) {
    const bool isWorkshop = _workshopLevelId != 0;
    // The title comes from the running level's model, so ratings opened without a game fall back
    // to the plain text. The localized component is enabled only while it supplies the text.
    const bool hasTitle = isWorkshop && Game::Instantinated();
    _parts.LevelName->SetEnabled(hasTitle);
    if (hasTitle)
        _parts.LevelName->SetKey("MapBy", {Game::Model().GeneralModel.Title.V(), levelNameOrAuthor});
    else
        _parts.LevelName->Object().Get<Label>().SetText(levelNameOrAuthor);

    const bool votes = isWorkshop && mode == Mode::Victory;
    _parts.WorkshopPanel->SetActive(votes);
    // The lookup is skipped unless votes are shown. The player's earlier vote is requested here,
    // and its answer disables the matching button.
    if (const auto item = votes ? Vendors::Workshop().FindObject(_workshopLevelId) : nullptr; item && item->UserVote())
        item->UserVote()->GetVote(VoteCallback());
}

void VictoryScreenVC::ShowStars(Mode mode, const Report& report) {
    ShowFirst(_parts.FilledStars, report.TotalStars());
    ShowFirst(_parts.MissionFilledStars, report.TimeStars);
    // A level never finished has no time to show in the briefing, so the field is emptied instead
    // of formatting the marker value.
    const bool hasTime = mode != Mode::Objectives || report.Result.Time != HighScores::NoTime;
    _parts.MissionTime->SetText(hasTime ? FormatTime(report.Result.Time) : "");
    const auto& [first, second, third] = report.Deadlines;
    _parts.MissionTimeLabel->SetParameters({FormatTime(first), FormatTime(second), FormatTime(third)});
    for (size_t i = 0; i < report.Challenges.size(); ++i)
        ShowChallenge(_parts.Challenges[i], report.Challenges[i], mode);
}

void VictoryScreenVC::ShowControls(Mode mode, const Report& report) {
    // Ratings open on the world's charts, the other modes on the player's own results. This also
    // resets a tab left open by an earlier showing.
    ShowTab(mode == Mode::Ratings);
    _parts.ObjectivesLabel->SetActive(mode == Mode::Objectives);
    _parts.StartButton->Object().SetActive(mode == Mode::Objectives);
    _parts.BackButton->Object().SetActive(mode == Mode::Objectives);
    _parts.VictoryLabel->SetActive(mode == Mode::Victory);
    _parts.ContinueButton->Object().SetActive(mode == Mode::Victory);
    _parts.RestartButton->Object().SetActive(mode == Mode::Victory);
    _parts.ResultsLabel->SetActive(mode == Mode::Ratings);
    _parts.CloseButton->Object().SetActive(mode == Mode::Ratings);
    // The star test matters for workshop levels: their histograms are requested after any win,
    // while a campaign win gets them only with all five stars.
    _parts.TabBar->SetActive(mode == Mode::Victory && report.Histograms && report.TotalStars() == AllStars);

    if (mode == Mode::Victory && HideToggle) {
        // Switched off before its parent disappears, or a player who had hidden the HUD would have
        // no toggle left to bring it back.
        HideToggle->SetOn(false);
        HideToggle->Object().Parent()->SetActive(false);
    }
}

void VictoryScreenVC::ShowHistograms(Mode mode, const Report& report) {
    // Without world data the charts get an empty set, so the player's own result and best are
    // still passed on.
    const LevelHisto world = report.Histograms.value_or(LevelHisto{});
    const HighScores::LevelResult &result = report.Result, &best = report.Best;
    const bool won = mode == Mode::Victory;
    _parts.Time.Show({world.TimeHisto, world.Mintime, world.Maxtime}, result.Time, best.Time, won);
    _parts.Funds.Show({world.FundsHisto, world.Minfunds, world.Maxfunds}, result.Funds, best.Funds, won);
    _parts.Realtime.Show({world.RealtimeHisto, world.Minrealtime, world.Maxrealtime}, result.Realtime, best.Realtime,
                         won);
    // A campaign level keeps a best only from a win with every star, so until then its row says how to earn one.
    _parts.RankHint->SetActive(mode == Mode::Ratings && _workshopLevelId == 0 && best.Time == HighScores::NoTime);
}

void VictoryScreenVC::ShowTab(bool world) {
    _parts.UserPanel->SetActive(!world);
    _parts.WorldPanel->SetActive(world);
    MarkTab(*_parts.UserButton, !world);
    MarkTab(*_parts.WorldButton, world);
}

// The level starts running unless the stored option is 1; an option never stored counts as 0.
// Listeners to the start event are called last, when the panel is gone and the hotkeys work again.
void VictoryScreenVC::OnStartButtonClick() {
    const bool paused = PersistentData::GetInt("Options:StartPaused", 0) == 1;
    Game::ActionSender().SendAction(ChangeGameStatusAction{.IsPaused = paused, .SuppressTriggerEvent = true});
    Hide();
    LevelStartHandler.Raise();
}

void VictoryScreenVC::OnDoneButtonClick() {
    // A rocket in the scene makes this the finale: the player stays in the level to watch it
    // instead of leaving.
    if (Rocket* rocket = Scenes::Find<Rocket>())
        StartFinale(rocket->Object());
    else
        DoQuit(_workshopLevelId);
}

// The game is set running at normal speed, whatever pause or speed was in force at the win.
void VictoryScreenVC::StartFinale(SceneObject& rocket) {
    Game::Camera().Object().Get<CameraVC>().EndgameMode(rocket);
    Game::ActionSender().SendAction(
        ChangeGameStatusAction{.IsPaused = false, .Speed = 1.f, .SuppressTriggerEvent = true});
    // Comes before the credits' list is hidden, because Hide switches objects back on; one that is
    // in both lists must end up off.
    Hide();
    Game::SoundSource().PlayOnce(Game::Prefabs().Sound.RocketLaunch);
    // The credits wait as an inactive object, which a plain search would pass over.
    if (CreditsVC* credits = Scenes::Find<CreditsVC>(Inactive::Include))
        credits->Object().SetActive(true);
    for (const auto& object : HideForCredist)
        object->SetActive(false);
}

void VictoryScreenVC::DoQuit(std::uint64_t workshopLevelId) {
    // Ignores further requests while a load is already under way, such as a second click.
    if (CampaignState::IsLoading)
        return;
    // A copy, because the preview flag is changed below. The play-test is tested first, so that it
    // returns to the editor even when the level has a workshop id.
    GameRunParameters run = LevelLoader::CurrentParameters();
    if (run.IsEditor && run.IsPreview) {
        run.IsPreview = false;
        LevelLoader::LoadGame(std::move(run));
    } else if (workshopLevelId != 0) {
        LevelLoader::LoadWorkshop();
    } else {
        LevelLoader::LoadLevelSelector();
    }
}

// The clicked button is disabled at once, so the same vote is not sent twice while the answer is
// awaited.
void VictoryScreenVC::CastVote(Vote vote, Button& button) {
    if (const auto item = Vendors::Workshop().FindObject(_workshopLevelId); item && item->UserVote())
        item->UserVote()->SetVote(vote, VoteCallback());
    button.SetInteractable(false);
}

std::function<void(Vote)> VictoryScreenVC::VoteCallback() {
    // The answer may come after the player has left, and the lambda uses this object, so the
    // callback is tied to its lifetime.
    return WhileAlive([this](Vote vote) { OnUserItemVoteResult(vote); });
}

// Only the button of the current vote is disabled, so the player can still change sides. After a
// positive vote, like is off and dislike is on.
void VictoryScreenVC::OnUserItemVoteResult(Vote vote) {
    _parts.LikeButton->SetInteractable(vote != Vote::Positive);
    _parts.DislikeButton->SetInteractable(vote != Vote::Negative);
}

void VictoryScreenVC::OnUpdate() {
    if (!IsShown())
        return;
    // The mode decides which button is active: start in the briefing, continue after a victory,
    // close in ratings. Cancel finds none after a victory, so it cannot leave by accident.
    if (ScreenKeys::Confirm())
        ClickFirstActive({_parts.StartButton, _parts.ContinueButton, _parts.CloseButton});
    else if (ScreenKeys::Cancel())
        ClickFirstActive({_parts.BackButton, _parts.CloseButton});
    else if (ScreenKeys::Restart())
        _parts.RestartButton->Click();
}

}
