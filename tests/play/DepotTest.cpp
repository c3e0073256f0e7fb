// Buying, choosing, upgrading and repairing engines.
#include "game_state/actions/ChangeFundsAction.h"
#include "game_state/actions/DispatchTrainAction.h"
#include "game_state/model/BWModel.h"
#include "game_state/parameters/GameConfiguration.h"
#include "interface/depot/DepotTrainVC.h"
#include "interface/depot/DepotVC.h"
#include "localisation/Locale.h"
#include "scene/templates/GamePrefabs.h"
#include "support/Player.h"
#include "support/app/RunningLevelTest.h"

namespace Branwick {
namespace {

using Player::Click, Player::Sees, Player::Tap, Player::TextOf;

class DepotTest : public RunningLevelTest {
protected:
    static const TrainsModel& Depot() { return Game::Model().TrainsModel; }
    static const std::string& EngineOf(int id) { return Depot().Trains[id].Engine.PrefabId.V(); }
    static int Money() { return Game::Model().GeneralModel.Money(); }
    // The cost is the drop in money across one click, so a purchase that is refused costs 0.
    static int CostOfClicking(std::string_view button) {
        const int before = Money();
        Click(button);
        return before - Money();
    }
    // Epochs count from 1 and the prefab ids from 0, so epoch 1 reads the first id.
    static int PriceOfEpoch(int epoch) {
        return Game::Settings().GetEnginePrice(
            Game::Prefabs().FindEngineObject(Game::TrainPrefabIds[epoch - 1])->Parameters);
    }
};

TEST_F(DepotTest, EnginesAreSoldWhileThereIsMoneyAndRoom) {
    // One engine is owned and there is room for three. The first purchase leaves 10000, too little
    // for a second at 20000, so that click costs nothing.
    Play("funds 30000\nengines 1 3");
    EXPECT_EQ(CostOfClicking("BuyEngine"), 20000);
    EXPECT_EQ(CostOfClicking("BuyEngine"), 0);
    EXPECT_FALSE(Sees("Engine2"));

    Send(ChangeFundsAction{90000});
    Click("BuyEngine");
    EXPECT_TRUE(Sees("Engine2"));
    EXPECT_FALSE(Sees("BuyEngine"));
    // A gamepad needs no button.
    DepotVC::OnAddTrainButtonClick();
    // All three places are taken, so calling the handler directly must not charge: 30000 - 20000 +
    // 90000 - 20000 leaves 80000.
    Step();
    EXPECT_EQ(Money(), 80000);
}

TEST_F(DepotTest, AnUpgradeCostsHalfThePresentEngineAndEndsWithTheLevelsEpochsOrTheLastEngine) {
    // Each case gives the first epoch, the level's last epoch and the epoch where upgrades end. In
    // the third the level allows 7 but the engines end at 6, so a single upgrade is made, from 5
    // to 6.
    for (const auto& [first, limit, last] : {std::tuple(1, 2, 2), {4, 6, 6}, {5, 7, 6}}) {
        SCOPED_TRACE(limit);
        Play(fmt::format("funds 500000\nepochs {} {}", first, limit));
        for (int epoch = first; epoch < last; ++epoch) {
            // The price comes from the loop's epoch, not from the engine, so it stays that of the
            // engine being replaced although the click has already changed it.
            EXPECT_EQ(CostOfClicking("Engine0/Upgrade"), PriceOfEpoch(epoch) / 2);
            EXPECT_EQ(Player::GetWidget("Engine0/Select/NextEngine").Get<Image>().Picture.Icon,
                      "engines/" + EngineOf(0))
                << "the new engine fades in";
        }
        EXPECT_EQ(EngineOf(0), Game::TrainPrefabIds[last - 1]);
        EXPECT_FALSE(Sees("Engine0/Upgrade"));

        StepSeconds(0.6f);
        EXPECT_EQ(Player::GetWidget("Engine0/Select/Engine").Get<Image>().Picture.Icon, "engines/" + EngineOf(0));
    }
}

TEST_F(DepotTest, TheFrameFollowsTheChoiceWhichSkipsAnEngineThatIsOut) {
    Play("engines 3 3\nplace station 16,22 face:E as:home stock:2\ntrack home 36,23");
    Click("Engine1/Select");
    Click("DispatchButton");
    StepSeconds(2.1f);
    EXPECT_TRUE(Depot().Trains[1].Engine.IsDispatched.V());
    EXPECT_EQ(TextOf("Engine1/Cargo"), "2");
    // The card of an engine that is out says so beside its cargo, and only then.
    EXPECT_EQ(TextOf("Engine1/Away/Text"), Locale::EngineAway());
    EXPECT_FALSE(Sees("Engine0/Away"));
    SaveScreenshot("depot");

    Tap(KeyCode::F1);
    // Engine 1 is out, so F2 is refused with a sound and the choice stays on engine 0, which F1
    // has just made.
    Tap(KeyCode::F2);
    EXPECT_EQ(Depot().NextTrain.V(), 0);
    EXPECT_EQ(TimesPlayed("MoneyNotEnough"), 1);
    // From 0 the next engine would be 1, which is out, so Tab lands on 2.
    Tap(KeyCode::Tab);
    EXPECT_EQ(Depot().NextTrain.V(), 2);
    StepSeconds(0.6f);
    EXPECT_LT(glm::distance(Player::CentreOf(Player::GetWidget("Selector/Frame")),
                            Player::CentreOf(Player::GetWidget("Engine2/Select"))),
              1);
}

TEST_F(DepotTest, AWreckComesHomeAndIsRepairedForAQuarterOfItsPrice) {
    // The two stations face each other along one track, so trains sent from both at once meet
    // head-on.
    Play(
        "funds 6000\nengines 2 2\nplace station 16,22 face:E as:west stock:2\n"
        "place station 31,23 face:W as:east stock:2\ntrack west east");
    Send(DispatchTrainAction{"west"});
    Send(DispatchTrainAction{"east"});
    ASSERT_TRUE(StepUntil([] { return Sees("Engine0/Repair") && !Sees("Engine0/Cargo/Icon"); }, 6000));
    StepSeconds(3);
    EXPECT_FALSE(Sees("Engine0/Upgrade"));
    SaveScreenshot("depot_wrecks");

    int repairs = 0;
    const Subscription listener = DepotTrainVC::RepairHandler.Subscribe([&](DepotTrainVC&) { ++repairs; });
    // The first repair takes 5000 of the 6000. The 1000 left cannot pay for the second, which must
    // neither charge nor raise the handler, so the count stays at 1.
    EXPECT_EQ(CostOfClicking("Engine1/Repair"), 5000);
    EXPECT_EQ(CostOfClicking("Engine0/Repair"), 0);
    EXPECT_EQ(repairs, 1);
    EXPECT_TRUE(Depot().Trains[0].IsBroken.V());
    EXPECT_FALSE(Depot().Trains[1].IsBroken.V());
}

}
}
