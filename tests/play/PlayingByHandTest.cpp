// Whole levels, from the briefing to the verdict, played with nothing but the pointer.
#include "game_state/model/BWModel.h"
#include "game_state/rules/RailsModelUtils.h"
#include "game_state/rules/RailsUtils.h"
#include "interface/markers/ProductionVC.h"
#include "scene/canvas/Localized.h"
#include "scene/persistence/SavedData.h"
#include "support/Player.h"
#include "support/StepWhileWaiting.h"
#include "support/app/RunningLevelTest.h"
#include "support/scene/ScoresBackend.h"

namespace Branwick {
namespace {

using namespace RailsUtils;
using Player::Click, Player::Sees;

// The helpers act through clicks and drags and look at the model just to know when to go on. Those
// that use ASSERT return from themselves alone when it fails; the test carries on unless the call
// is wrapped in ASSERT_NO_FATAL_FAILURE.
class PlayingByHandTest : public RunningLevelTest {
protected:
    static constexpr int Patience = 6000;

    // Bundle "s2" and index 3 are the key under which the stars are later looked up and sent.
    static void Begin(LevelBytes level) {
        OpenLevel({.Level = std::move(level), .Bundle = "s2", .LevelIndex = 3, .Name = "锯木厂"});
        Click("VictoryScreen/Start");
        StepSeconds(1.1f);
    }

    // Takes the corners of a route and drags through every cell between them. From (24, 20) to
    // (28, 16) that is (25, 19), (26, 18), (27, 17), (28, 16). The first corner is the starting
    // cell itself and adds nothing.
    static void Lay(const std::vector<Vector2I>& corners) {
        Vector2I cell = corners.front();
        std::vector<Vec2> points{ScreenPointOf(cell)};
        for (const Vector2I corner : corners)
            while (cell != corner)
                points.push_back(ScreenPointOf(cell += (corner - cell).Clamped()));
        Player::Drag(points, 2);
        Step(10);
        Click("AcceptTrack");
        Step(10);
    }

    // Clicks at most once, and not at all if the junction already lies the wanted way, since a
    // click would then turn it away. It therefore suits junctions where one click is enough.
    static void SetJunction(Vector2I cell, DirectionMask way) {
        const auto isSet = [&] {
            const BWModel& model = Game::Model();
            return RailsModelUtils::GetSingleDirectionRails(model.TerrainModel, model.RailsModel, cell, false) == way;
        };
        if (!isSet())
            Player::ClickAt(ScreenPointOf(cell));
        Step(10);
        ASSERT_TRUE(isSet()) << cell.X << "," << cell.Y;
    }

    static void Dispatch(const std::string& id) {
        const auto markers = ProductionVC::All();
        // The result of the search is used unchecked, so the id must belong to a production with a
        // marker.
        ProductionVC& marker = **std::ranges::find(markers, id, &ProductionVC::ProductionId);
        const ProductionModel& production = Game::Model().LevelObjectsModel.Productions[id];
        // Waits for two finished units, so the train does not leave for a single one.
        ASSERT_TRUE(StepUntil([&] { return marker.Active() && production.ProducedResources.V() >= 2; }, Patience))
            << id;
        Click(*marker.Object().FindChild(ProductionVC::DISPATCH_BUTTON));
    }

    static void ClickWhenShown(std::string_view button) {
        ASSERT_TRUE(StepUntil([&] { return Sees(button); }, Patience)) << button;
        Click(button);
    }

    static const TrainModel& Train(int id) { return Game::Model().TrainsModel.Trains[id]; }
    static int Money() { return Game::Model().GeneralModel.Money(); }
    static bool IsWon() { return Game::Model().GeneralModel.Won.V(); }
    static void AwaitTheTrains() {
        const auto areHome = [] { return !Train(0).Engine.IsDispatched.V() && !Train(1).Engine.IsDispatched.V(); };
        // A victory also ends the wait, as the verdict may come with a train still out. Both
        // trains are read, so the level must have two.
        ASSERT_TRUE(StepUntil([&] { return IsWon() || areHome(); }, Patience));
        Step(10);
    }
};

TEST_F(PlayingByHandTest, TheSampleLevelIsWonWithFiveStarsThatAreStoredAndSent) {
    constexpr Vector2I ByHome{24, 20}, ByCamp{29, 22}, ByMill{31, 16};
    // Set up before the level opens, so it is there to receive whatever the level sends.
    ScoresBackend backend;
    Begin(SampleLevel());
    Click("Modes/Rails");
    Lay({{20, 20}, {27, 20}, {33, 26}, {37, 26}});
    // This stroke and the next begin on cells of the first: (24, 20) lies on its straight part and
    // (29, 22) on its diagonal. That makes the junctions ByHome and ByCamp, while both branches
    // meet at ByMill.
    Lay({ByHome, {28, 16}, ByMill});
    Lay({ByCamp, {29, 21}, {30, 20}, {30, 17}, ByMill});
    Click("Modes/Junctions");
    StepSeconds(3);
    SaveScreenshot("played_track");

    Click("Engine0/Upgrade");
    EXPECT_EQ(Train(0).Engine.PrefabId.V(), Game::TrainPrefabIds[1]);
    Click("BuyEngine");
    // The engine just bought is selected, so the next train sent is Train(1), the one waited for
    // below.
    Click("Engine1/Select");

    // The first workers take the wrong turning, and are called back.
    ASSERT_NO_FATAL_FAILURE(SetJunction(ByHome, Direction_W_SE));
    Dispatch("home");
    // Beyond x = 24 the train has passed the junction and is on the wrong branch, so calling it
    // back has something to undo.
    ASSERT_TRUE(StepUntil([] { return Train(1).Engine.Cell.V().X > 24; }, Patience));
    Click("StopButton");
    ClickWhenShown("ReverseButton");
    AwaitTheTrains();

    Click("Speed");
    // One round takes a train from home, then from camp, then from the mill. The junctions are set
    // before each departure, once the trains are in. A second round is played if the first has not
    // won.
    for (int round = 0; round < 2 && !IsWon(); ++round) {
        SetJunction(ByHome, Direction_E_W);
        SetJunction(ByCamp, Direction_SW_NE);
        Dispatch("home");
        AwaitTheTrains();
        SetJunction(ByCamp, Direction_S_NE);
        SetJunction(ByMill, Direction_E_NW);
        Dispatch("camp");
        AwaitTheTrains();
        SetJunction(ByMill, Direction_E_W);
        SetJunction(ByHome, Direction_W_SE);
        Dispatch("mill");
        AwaitTheTrains();
    }
    ASSERT_TRUE(Sees("VictoryScreen/Continue"));
    EXPECT_FALSE(Sees("Modes"));
    EXPECT_EQ(Player::FindWidgets("UserPanel/Stars/Star").size(), 5u);
    EXPECT_EQ(SavedData::Load().GetTotalStarsCount("s2", 3), 5);

    // The score travels apart from the game's steps, so the test keeps stepping until it arrives.
    // Results without any stars are passed over.
    ASSERT_TRUE(StepWhileWaitingFor([&] { return !backend.Accepted().empty() && backend.Accepted().back().StarMask; }));
    EXPECT_EQ(backend.Accepted().back().Level, "s2/3");
    EXPECT_EQ(backend.Accepted().back().Funds, Money());
}

TEST_F(PlayingByHandTest, ACrashThatCannotBePaidForIsBankruptcy) {
    Begin(LevelFromSource(R"(size 40
        funds 1000
        engines 2 2
        place station 11,15 face:E as:west stock:2
        place station 26,16 face:W as:east stock:2
        place city_1 20,24 wants:Boards*4
        track west east)"));
    Dispatch("west");
    Dispatch("east");
    // Sent towards each other on a single line, the trains must meet. The defeat is awaited
    // separately, since it need not come in the same step as the crash.
    ASSERT_TRUE(StepUntil([] { return Train(0).IsBroken.V() && Train(1).IsBroken.V(); }, Patience));
    ASSERT_TRUE(StepUntil([] { return Sees("DefeatScreen/Message"); }, Patience));
    EXPECT_EQ(Player::TextOf("DefeatScreen/Message"), Localized::Localize("DefeatMessage"));
    EXPECT_FALSE(Sees("Modes"));
    // -1 means that nothing was stored for the level, which a lost game must leave so.
    EXPECT_EQ(SavedData::Load().GetTotalStarsCount("s2", 3), -1);

    Click("DefeatScreen/Restart");
    // The restart loads the level again, so the model may be read just after that has finished.
    // Unbroken trains and the 1000 from the level text show that nothing was carried over.
    FinishLoading();
    EXPECT_TRUE(Sees("VictoryScreen/Start"));
    EXPECT_FALSE(Train(0).IsBroken.V());
    EXPECT_EQ(Money(), 1000);
}

}
}
