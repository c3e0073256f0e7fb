/*
 * Turns the UserStat counters and the model's final state into statistics and achievements.
 * CheckAchievements first raises three statistics to this level's figures, then tests every
 * verdict on its own, so one win can earn several, and last adds the star tasks that failed. It
 * reads the counters without resetting them.
 */
#include "interface/results/Achievements.h"

#include <algorithm>

#include "game_state/model/BWModel.h"
#include "game_state/statistics/UserStat.h"

namespace Branwick::inline UI {
namespace {

using namespace UserStat;

constexpr float LastMomentSeconds = 6;

int CountTrackTiles(const RailsModel& rails) {
    int tiles = 0;
    for (int cell = 0; cell < rails.Rails.Count(); ++cell)
        tiles += !rails.Rails[cell].IsEmpty();
    return tiles;
}

int CountIntactTrains(const TrainsModel& trains) {
    int intact = 0;
    for (const auto& [id, train] : trains.Trains)
        intact += !train.IsBroken.V();
    return intact;
}

// With star times of 300, 240 and 180 the deadline is 180, so the win has to come after 174
// seconds. Besides that, the last train delivered must not be in TrainControlled.
bool WonAtTheLastMoment(const GeneralModel& level) {
    const int deadline = std::min({level.Time1Star.V(), level.Time2Stars.V(), level.Time3Stars.V()});
    return level.LevelTime() + LastMomentSeconds > static_cast<float>(deadline) &&
           !TrainControlled.contains(LastTrainDelivered);
}

// Only 0 and more than 0 are told apart. An unused tunnel passes for both; above 0, a tunnel used
// in a single direction passes too. One such tunnel is enough, and a level without tunnels gives
// false.
bool HasTunnelUsedInAtMost(int directions) {
    return std::ranges::any_of(TunnelDirections, [&](const auto& tunnel) {
        const DirectionMask used = tunnel.second;
        return used.IsEmpty() || (directions > 0 && used.Without(used.FirstDirection()).IsEmpty());
    });
}

}

void CheckAchievements(const BWModel& model, const GameRunParameters& run, bool fiveStars) {
    const GeneralModel& level = model.GeneralModel;
    IncreaseTo(Stat::TrackTilesAtFinish, CountTrackTiles(model.RailsModel));
    IncreaseTo(Stat::BridgesAtFinish, BridgesBuilt);
    IncreaseTo(Stat::SimTrains, MaxSimultaneouslyRunningTrains);

    using enum Achievement;
    const std::pair<Achievement, bool> verdicts[] = {
        {AchievementNonStop, !Paused},
        {AchievementLuckyVandal, Building100KDestroyed},
        {AchievementHighlander, CountIntactTrains(model.TrainsModel) == 1},
        {AchievementTheTortoise, fiveStars && LevelSpeed == 1},
        {AchievementTheHare, fiveStars && LevelSpeed == 2},
        {AchievementTheHareWithAnEspresso, fiveStars && LevelSpeed == 4},
        {AchievementAtTheLastMoment, fiveStars && WonAtTheLastMoment(level)},
        {AchievementSquander, HasTunnelUsedInAtMost(0)},
        {AchievementOneWay, HasTunnelUsedInAtMost(1)},
        {AchievementToTheEyeballs, !PartialLoaded},
        {AchievementJewelryAccuracy, !ObjectRemoved && run.Bundle != "s1" && run.WorkshopId == 0},
        {AchievementWithoutALunchBreak, !AllProductionIdle},
        {AchievementForgotten, FirstArrivedLast && FirstTrainArriveCount == 1},
    };
    for (const auto& [achievement, earned] : verdicts)
        if (earned)
            SetAchievement(achievement);

    // Missing both challenges adds 2; with none missed the statistic is left alone.
    if (const int failed = !level.ChallengeA.Achieved.V() + !level.ChallengeB.Achieved.V(); failed > 0)
        Add(Stat::StarTasksFailed, failed);
}

}
