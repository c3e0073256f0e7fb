/*
 * Reacts to the level's won flag by grading the run into a report, storing it, and passing it to
 * the screen with the victory sound and the achievement check. Storage takes one of two paths,
 * workshop or campaign, and either may replace the report's best result and add the world
 * histograms, so it has to run before the screen opens. An editor play-test skips storage and goes
 * straight to the screen. The briefing takes the reverse path: it reads earlier stars and bests
 * back and shows them beside the level's goals.
 */
#include "interface/results/VictoryScreenShowerVC.h"

#include "interface/results/Achievements.h"
#include "interface/tooltips/TooltipVC.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/core/Clock.h"
#include "platform/core/Numbers.h"
#include "platform/io/Preferences.h"
#include "scene/canvas/GameCanvasVC.h"
#include "scene/level/Game.h"
#include "scene/level/LevelLoader.h"
#include "scene/persistence/SavedData.h"
#include "scene/vendors/Vendors.h"
#include "simulation/challenges/ChallengesUpdater.h"

namespace Branwick::inline UI {
namespace {

using Report = VictoryScreenVC::Report;

VictoryScreenVC::Challenge OutcomeOf(const ChallengeInfoProperty& challenge) {
    return {challenge.Type.V(), challenge.Argument.V(), challenge.Progress.V(), challenge.Achieved.V()};
}

// Limits are inclusive and tested from the strictest down, so they must not shrink from three
// stars to one. With limits of 60, 90 and 120 seconds, 60 gives 3 stars, 90 gives 2, 120 gives 1
// and 121 gives 0.
int TimeStarsFor(int seconds, const GeneralModel& level) {
    if (seconds <= level.Time3Stars.V())
        return 3;
    if (seconds <= level.Time2Stars.V())
        return 2;
    return seconds <= level.Time1Star.V() ? 1 : 0;
}

Report Grade(const GeneralModel& level, const GameRunParameters& run) {
    // Times are cut to whole seconds before grading, so 60.9 seconds still meets a 60 second
    // limit.
    const HighScores::LevelResult result{.Time = FloorToInt(level.LevelTime()),
                                         .Funds = level.Money(),
                                         .Realtime = FloorToInt(Clock::RealTime() - Game::Instance()->LevelStartTime)};
    // Best starts as this run's own result and Histograms stays empty. A play-test, or a run whose
    // best is not looked up, therefore still has something to show.
    return {.LevelNameOrAuthor = run.Name,
            .TimeStars = TimeStarsFor(result.Time, level),
            .Challenges = {OutcomeOf(level.ChallengeA), OutcomeOf(level.ChallengeB)},
            .Deadlines = {level.Time3Stars.V(), level.Time2Stars.V(), level.Time1Star.V()},
            .Result = result,
            .Best = result,
            .WorkshopLevelId = run.WorkshopId};
}

// Null when the workshop item cannot be found; callers must then go on without a stored score.
std::shared_ptr<IWorkshopUserScore> FindWorkshopScore(std::uint64_t id) {
    const WorkshopObjectRef item = Vendors::Workshop().FindObject(id);
    return item ? item->UserScore() : nullptr;
}

void RecordWorkshopRun(Report& report) {
    // Without a score object the report keeps this run as its best, but the histograms are still
    // requested.
    if (const auto score = FindWorkshopScore(report.WorkshopLevelId))
        report.Best =
            score->Update(report.TimeStars, report.Challenges[0].Passed, report.Challenges[1].Passed, report.Result);
    report.Histograms = HighScores::GetHistogram(std::to_string(report.WorkshopLevelId));
}

void RecordCampaignRun(Report& report, const GameRunParameters& run) {
    const bool passedA = report.Challenges[0].Passed, passedB = report.Challenges[1].Passed;
    SavedData progress = SavedData::Load();
    // An equal total also replaces the stored stars, so the latest mix wins: 3 for time plus one
    // challenge gives way to 2 for time plus both. A lower total leaves them alone.
    if (report.TotalStars() >= progress.GetTotalStarsCount(run.Bundle, run.LevelIndex))
        progress.SetStarsAmount(run.Bundle, run.LevelIndex, report.TimeStars, passedA, passedB);
    // Any win opens the next level, whatever its stars, so this stays outside the comparison
    // above.
    progress.SetAvailableNext(run.Bundle, run.LevelIndex);
    progress.Commit();

    // Only a full score, 3 for time plus 1 for each challenge, is sent and compared with the
    // world. Progress is already committed here, so returning early loses nothing.
    if (report.TotalStars() != VictoryScreenVC::AllStars)
        return;
    report.Best = HighScores::SendResult(report.Result, SavedData::BuildStarsMask(report.TimeStars, passedA, passedB));
    report.Histograms = HighScores::GetHistogram(HighScores::GetLevelId(run.Bundle, run.LevelIndex));
}

// A workshop id of 0 marks a campaign level, looked up by bundle and index. A workshop level whose
// item is not found yields default values.
std::pair<EarnedStars, HighScores::LevelResult> StoredResultOf(const GameRunParameters& run) {
    if (run.WorkshopId == 0)
        return {SavedData::Load().GetStarsCount(run.Bundle, run.LevelIndex),
                HighScores::GetBest(HighScores::GetLevelId(run.Bundle, run.LevelIndex))};
    if (const auto score = FindWorkshopScore(run.WorkshopId))
        return {{score->TotalStars(), score->TimeStars(), score->ChallengeA(), score->ChallengeB()}, score->Result()};
    return {};
}

}

void VictoryScreenShowerVC::OnWake() {
    // The flag lives in the running game's model, so without a game there is nothing to name.
    if (Game::Instantinated())
        SetPropertyName(Game::Model().GeneralModel.Won.Name());
}

// Does nothing when the flag changes to false, as only a win has consequences.
void VictoryScreenShowerVC::PropertyChanged(ModelProperty<bool>& won, BWModel& model) {
    if (!won.V())
        return;
    const GameRunParameters& run = LevelLoader::CurrentParameters();
    Report report = Grade(model.GeneralModel, run);
    // Both flags are needed: a run with only one of them is stored like any other.
    const bool isPlayTest = run.IsEditor && run.IsPreview;
    if (!isPlayTest && run.WorkshopId != 0)
        RecordWorkshopRun(report);
    else if (!isPlayTest)
        RecordCampaignRun(report, run);
    // The stars, the next level and the bests land in one write, now rather than at the frame's end; a player whose
    // win is not kept hears of it here, even when saves have failed for a while.
    if (!isPlayTest)
        Preferences::SaveOrTell();

    _screen->Show(VictoryScreenVC::Mode::Victory, report);
    Game::SoundSource().PlayOnce(SoundClip::Load("Victory"));
    Game::GameCanvasVC().TooltipVC->Hide(nullptr, true);
    CheckAchievements(model, run, report.TotalStars() == VictoryScreenVC::AllStars);
}

void VictoryScreenShowerVC::ShowObjectives() const {
    const GameRunParameters& run = LevelLoader::CurrentParameters();
    const GeneralModel& level = Game::Model().GeneralModel;
    // Passed marks come from the stored stars and not from the level's live challenges, which at
    // the briefing say nothing about earlier runs.
    const auto [stars, best] = StoredResultOf(run);
    const auto goal = [](const ChallengeInfoProperty& challenge, bool passed) {
        // A limit counts down from its argument, and nothing of it is used up yet.
        const int progress = ChallengesUpdater::InitiallyAchieved(challenge.Type.V()) ? challenge.Argument.V() : 0;
        return VictoryScreenVC::Challenge{challenge.Type.V(), challenge.Argument.V(), progress, passed};
    };
    _screen->Show(VictoryScreenVC::Mode::Objectives,
                  {.LevelNameOrAuthor = run.Name,
                   .TimeStars = stars.TimeStars,
                   .Challenges = {goal(level.ChallengeA, stars.ChallengeA), goal(level.ChallengeB, stars.ChallengeB)},
                   .Deadlines = {level.Time1Star.V(), level.Time2Stars.V(), level.Time3Stars.V()},
                   .Result = best,
                   .Best = best,
                   .WorkshopLevelId = run.WorkshopId});
}

}
