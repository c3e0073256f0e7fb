// The sample level from the loading scene to a delivery, driven by action records.
#include <malloc.h>

#include "game_state/actions/DispatchTrainAction.h"
#include "game_state/actions/SetRailsAction.h"
#include "model_framework/view/ModelObserver.h"
#include "scene/Music.h"
#include "scene/trains/EngineObject.h"
#include "scene/trains/TrainReplica.h"
#include "support/app/RunningLevelTest.h"

namespace Branwick {
namespace {

class SampleLevelTest : public RunningLevelTest {
protected:
    /// Leads track from the station to the lumber camp, and sends the workers on their way.
    static void Begin() {
        StartLevel({.Level = SampleLevel()});
        Send(TrackThrough({{21, 20}, {27, 20}, {33, 26}, {37, 26}}));
        Send(ChangeGameStatusAction{.IsPaused = false});
        Send(DispatchTrainAction{"home"});
    }

    static const EngineObject* Engine() {
        return Game::ModelObserver().GetReplicaInstances<TrainReplica>().at(0)->Engine();
    }
    static bool RunsPast(float x) {
        return StepUntil([&] { return Engine() && Engine()->Object().Position().x > x; }, 3000);
    }

private:
    static SetRailsAction TrackThrough(const std::vector<Vector2I>& corners) {
        SetRailsAction action{.InitiatedByUser = true};
        Vector2I cell = corners.front();
        Direction from = Direction::W;
        for (const Vector2I corner : corners) {
            while (cell != corner) {
                const Direction to = Direction::FromDelta((corner - cell).Clamped());
                action.Rails.push_back({cell.X, cell.Y, from | to});
                cell += to.Delta();
                from = to.Negative();
            }
        }
        return action;
    }
};

TEST_F(SampleLevelTest, WorkersRideOverNewTrackAndSetTheCampToWork) {
    Begin();
    ASSERT_TRUE(RunsPast(30));
    SaveScreenshot("sample_level");
    CloseUp("sample_level_train", Engine()->Object().Position(), 22);

    const ProductionModel& camp = Game::Model().LevelObjectsModel.Productions["camp"];
    EXPECT_TRUE(StepUntil([&] { return camp.ProducedResources.V() > 0; }, 6000));
    EXPECT_EQ(Engine(), nullptr);
}

TEST_F(SampleLevelTest, TwentyStartsLeaveNeitherObjectsNorMemoryBehind) {
    // The level takes megabytes; the log and the list of played sounds may grow a little.
    constexpr std::size_t Slack = 256 * 1024;
    const auto playAndMeasure = [] {
        Begin();
        EXPECT_TRUE(RunsPast(22));
        StartLevel({.Level = SampleLevel()});
        // It decodes a track on another thread, at its own pace.
        for (Music* player : Scenes::FindAll<Music>())
            player->Object().Destroy();
        Step(2);
        return std::pair(Scenes::FindAll<Component>(Inactive::Include).size(), mallinfo2().uordblks);
    };

    // Each round starts the level twice. The first fills the caches that stay.
    playAndMeasure();
    const auto [components, bytes] = playAndMeasure();
    for (int round = 2; round < 9; ++round)
        playAndMeasure();
    const auto [componentsAtEnd, bytesAtEnd] = playAndMeasure();
    EXPECT_EQ(componentsAtEnd, components);
    EXPECT_LT(bytesAtEnd, bytes + Slack);
}

}
}
