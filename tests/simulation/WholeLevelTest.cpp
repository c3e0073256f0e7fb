/*
 * Plays whole levels through the same actions and frames as a real game. The steel chain is won by
 * two deliveries, and it also shows that equal starts give equal saves and that a save can be read
 * back in the middle of a run. The last test feeds a folder of level files to the game and
 * compares the result with their names.
 */
#include "game_state/actions/SetQuestAction.h"
#include "game_state/actions/SwitchArrowAction.h"
#include "game_state/files/ModelSerializer.h"
#include "platform/core/Random.h"
#include "platform/io/Files.h"
#include "platform/io/Folders.h"
#include "support/simulation/StoryTest.h"
#include "support/simulation/UntrustedLevel.h"

namespace Branwick {

// Ore goes from the mine to the smelter, and its steel on to the station of a village that wants two loads:
//
//     mine ----+---- smelter
//             /
//     station
class SteelChain : public StoryTest {
public:
    SteelChain() {
        mine = PlaceStation("Mine", {4, 20}, Direction::E);
        smelter = PlaceStation("Smelter", {20, 20}, Direction::W);
        PlaceStation("Station", {8, 14}, Direction::N);
        LayTrack({{4, 20}, {20, 20}});
        // The branch joins the main line at (12, 20), so that a train from the smelter can turn
        // off towards the village.
        LayTrack({{8, 14}, {8, 16}, {12, 20}, {14, 20}});
        Send(SetQuestAction{Place("Village", {10, 11}), 0, 2, ResourceType::SteelSlabs});
    }

    void SendWhenTwoAreReady(const std::string& id) {
        // Waits for two units and for the engine to be home; an order given earlier could leave
        // with less cargo or find no train.
        ASSERT_TRUE(
            PlayUntil([&] { return Production(id).ProducedResources.V() >= 2 && !Train(0).Engine.IsDispatched.V(); }));
        Send(DispatchTrainAction{id});
    }

    std::string mine;
    std::string smelter;
};

TEST_F(SteelChain, IsWonByActionsAlone) {
    Start();
    SendWhenTwoAreReady(mine);
    ASSERT_TRUE(PlayUntil([&] { return !Train(0).Engine.IsDispatched.V(); }));
    EXPECT_EQ(Money(), 10000 + 2 * 2000);

    // Sets the junction for the second trip, which must take the branch instead of returning to
    // the mine.
    Send(SwitchArrowAction{12, 20});
    SendWhenTwoAreReady(smelter);
    ASSERT_TRUE(PlayUntil([&] { return General().Won.V(); }));
    EXPECT_EQ(Money(), 14000 + 2 * 3000);
    EXPECT_TRUE(General().IsPaused.V());
}

TEST_F(SteelChain, RunsTheSameTwiceAndReadsBackEqualMidRun) {
    const auto levelFile = ModelSerializer::Serialize(Model());
    const auto playAndSave = [&] {
        // Both runs need the same seed as well as the same file, or their random choices would
        // differ.
        Random::Seed(7);
        Start(levelFile);
        SendWhenTwoAreReady(mine);
        Play(4);
        return ModelSerializer::Serialize(Controller().Model());
    };
    const auto saved = playAndSave();
    EXPECT_TRUE(saved == playAndSave());

    const auto read = ModelSerializer::Deserialize(saved);
    // The second wagon is under way, so the comparison covers a moving train and not just a level
    // at rest.
    EXPECT_TRUE(read->TrainsModel.Trains[0].Vagons[1].IsDispatched.V());
    EXPECT_TRUE(saved == ModelSerializer::Serialize(*read));
}

using FuzzCorpus = RuntimeTest;

// The seeds are also files of the format as it was first shipped, which must stay playable.
TEST_F(FuzzCorpus, IsPlayedOrRefusedWithoutAnError) {
    const auto files = Files::List(Folders::Assets().parent_path() / "fuzz" / "corpus" / "level");
    // Without this check a missing or empty folder would let the test pass without playing
    // anything.
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        const bool played = PlayUntrustedLevel(Files::ReadBytes(file));
        // The file name holds the expected result: a name that starts with "refused" must not be
        // played, and the others must.
        EXPECT_EQ(played, !file.filename().string().starts_with("refused"));
    }
}

}
