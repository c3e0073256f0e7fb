// The markers over productions, cities and trains, read and pressed as a player does.
#include "game_state/actions/ChangeFundsAction.h"
#include "game_state/model/BWModel.h"
#include "game_state/parameters/GameConfiguration.h"
#include "game_state/rules/RailsModelUtils.h"
#include "game_state/rules/RailsUtils.h"
#include "interface/markers/CityVC.h"
#include "interface/markers/ColorStationVC.h"
#include "interface/markers/ProductionRequiredResourceVC.h"
#include "interface/markers/ProductionVC.h"
#include "interface/markers/SendTrainsComponent.h"
#include "interface/markers/TrainVC.h"
#include "platform/ui/Layout.h"
#include "platform/ui/pointer/PointerRouter.h"
#include "scene/money/MoneyUtils.h"
#include "scene/settings/TutorialRestrictions.h"
#include "support/Player.h"
#include "support/app/RunningLevelTest.h"
#include "track_input/camera/MovableCamera.h"
#include "track_input/painter/RailsPainter.h"
#include "track_input/pointer/InputController.h"

namespace Branwick {
namespace {

using enum ResourceType;

// Fixture for tests that find a marker by its production's id, press it through Player and then
// read the model or the marker's own widgets. Scenes that play would reach too slowly are written
// straight into the model through Model(). Popups asked for through MoneyUtils are collected in
// Messages in the order they come, so a test can count refusals without looking for them on the
// screen.
class MarkersTest : public RunningLevelTest {
protected:
    MarkersTest() {
        // The callback writes into this fixture. Its subscription is declared after Messages, and
        // members are destroyed in reverse order, so the subscription goes before the list it
        // fills.
        _heard = MoneyUtils::MessagePopupRequested.Subscribe(
            [this](const std::string& key, Vec3, bool) { Messages.push_back(key); });
    }

    // Searches the markers of one view class on the productions layer and compares ids. It throws
    // for an unknown id, so a mistyped name fails the test by that name and not through a bad
    // reference. Colour stations have a view class of their own, which is why the class is a
    // parameter.
    template <class View>
    static SceneObject& MarkerOf(const std::string& id) {
        for (View* marker : Game::GameCanvasVC().ProductionsLayer->FindAllInChildren<View>())
            if (marker->ProductionId() == id)
                return marker->Object();
        throw std::runtime_error("No marker for " + id);
    }
    // The path is relative to the marker's root, as in "DispatchButton/Counter", and the result is
    // dereferenced unchecked, so the path has to exist in that marker. Whether the part is shown
    // makes no difference here; tests ask IsActive themselves.
    template <class View = ProductionVC>
    static SceneObject& Part(const std::string& id, std::string_view path) {
        return *MarkerOf<View>(id).FindChild(path);
    }
    // Joins the text of the labels under the widget in the order they are found, so a count drawn
    // with several labels reads as one string. A hidden widget gives "", the same as one whose
    // labels are empty.
    static std::string TextIn(const SceneObject& widget) {
        std::string text;
        if (widget.IsActive())
            for (const Label* label : widget.FindAllInChildren<Label>())
                text += label->Text();
        return text;
    }

    /// Open for setting a scene that would take minutes of play.
    static BWModel& Model() {
        // A test may call this many times, directly or through Production and Train. The update is
        // begun just when the model is read-only, so later calls while it is open do not begin a
        // second one.
        if (Game::Model().IsReadonly())
            Game::Model().BeginUpdate();
        return Game::Model();
    }
    static ProductionModel& Production(const std::string& id) { return Model().LevelObjectsModel.Productions[id]; }
    // The first train, which is the one that leaves in the tests with a single engine. It goes
    // through Model() and so opens the model for writing even when a test just reads from it.
    static TrainModel& Train() { return Model().TrainsModel.Trains[0]; }
    static int Money() { return Game::Model().GeneralModel.Money(); }
    // Expected sums go through the game's own formatter, so the tests compare amounts and do not
    // depend on how currency is written.
    static std::string Price(int value) { return MoneyUtils::FormatCurrency(value, false); }

    std::vector<std::string> Messages;

private:
    Subscription _heard;
};

TEST_F(MarkersTest, ACounterFollowsItsValueAndAnnouncesEachChangeOnce) {
    Play("");
    // The counter is built by itself on the tips layer, with no production behind it, so every
    // value it shows comes from the calls below.
    auto& counter = ProductionRequiredResourceVC::Build(Layout(*Game::GameCanvasVC().TipsLayer).Add("Probe"), 40);
    const SceneObject& bubble = *counter.Object().FindChild("Counter");
    const Image& icon = counter.Object().FindChild("Icon")->Get<Image>();
    std::vector<int> announced;
    counter.ResorcesChangeHandler.Subscribe(counter, [&](ResourceType, int value) { announced.push_back(value); });

    counter.SetResourceType(Airplanes);
    EXPECT_EQ(icon.Picture.Icon, "resources/Airplanes");
    counter.SetMaxValue(4);
    // The second 4 changes nothing and must not be announced, which leaves {4, 3}. With a maximum
    // of 4, the last value fills 3 / 4 = 0.75 of the ring.
    for (const int value : {4, 4, 3})
        counter.SetValue(value);
    EXPECT_EQ(announced, (std::vector{4, 3}));
    EXPECT_FLOAT_EQ(counter.Filler()->FillAmount, 0.75f);

    // The value comes back 0.2 s after it fell to zero, so whatever the zero set going may still
    // be under way. The bubble must nevertheless end up showing 1 at full size, not stay shrunken
    // or hidden.
    counter.SetValue(0);
    StepSeconds(0.2f);
    counter.SetValue(1);
    StepSeconds(0.6f);
    EXPECT_EQ(TextIn(bubble), "1");
    EXPECT_FLOAT_EQ(bubble.LocalScale().x, 1);

    // A number outside the known types has no picture. The icon must then be emptied, or it would
    // go on showing the aeroplane of the type before.
    counter.SetResourceType(ResourceType(900));
    EXPECT_FALSE(icon.Picture);
    counter.SetResourceType(Electricity);
    // Electricity has a separate picture for none at all, so at zero the icon changes while the
    // bubble with the number goes away.
    counter.SetValue(0);
    EXPECT_EQ(icon.Picture.Icon, "resources/NoElectricity");
    EXPECT_FALSE(bubble.IsActive());
}

TEST_F(MarkersTest, AProductionShowsItsStockAndSharesDeliveriesAmongEqualInputs) {
    Play(
        "place workshop 24,24 as:shop needs:Coal,Coal,IronOre stock:3 store:8\n"
        "place station 30,20 as:full stock:8 store:8");
    // Three Coal are shared between the two Coal inputs as 2 and 1. IronOre has had none and shows
    // no number, and the Logs match no input, so they appear nowhere in the counts.
    Production("shop").StoredResources.SetValue({Coal, Logs, Coal, Coal});
    StepSeconds(0.6f);

    // Below its capacity a stock reads as "3/8"; a full one drops the capacity and reads "8".
    EXPECT_EQ(TextIn(Part("shop", "DispatchButton/Counter")), "3/8");
    EXPECT_EQ(TextIn(Part("full", "DispatchButton/Counter")), "8");
    std::vector<std::string> counts;
    for (const SceneObject* input : Part("shop", "Inputs").Children())
        counts.push_back(TextIn(*input));
    EXPECT_EQ(counts, (std::vector<std::string>{"2", "1", ""}));
}

TEST_F(MarkersTest, TheStockIsShownWhileTheLevelWaitsPausedAtItsStart) {
    StartLevel({.Level = LevelFromSource("size 48\nplace station 20,22 as:home stock:3 store:8\n")});
    // The pause is the point of the test, so it is asserted first. The bubble must still reach its
    // full size within the second that follows, which it would not do if its growth ran on the
    // level's stopped time.
    ASSERT_TRUE(Game::Model().GeneralModel.IsPaused.V());
    StepSeconds(1);
    const SceneObject& bubble = Part("home", "DispatchButton/Counter");
    EXPECT_EQ(TextIn(bubble), "3/8");
    EXPECT_FLOAT_EQ(bubble.LocalScale().x, 1);
}

TEST_F(MarkersTest, BuildingAndAMarketChargeOnlyForWhatThePlayerGets) {
    Play(
        "funds 14000\nplace sawmill 30,22 as:mill unbuilt:10000\n"
        "place market 22,26 as:market time:5000 stock:9\nplace station 22,16 as:dear unbuilt:90000");
    // The funds are 14000. The station at 90000 is refused with one popup, and the sawmill at
    // 10000 is built without one, leaving 4000.
    Player::Click(Part("dear", "BuildButton"));
    Player::Click(Part("mill", "BuildButton"));
    EXPECT_TRUE(Production("dear").Incomplete.V());
    EXPECT_FALSE(Production("mill").Incomplete.V());
    EXPECT_EQ(Messages.size(), 1u);

    const SceneObject& market = Part("market", "DispatchButton");
    // The market asks 5000 and 4000 are left, so nothing is taken, and its sign that a train can
    // be sent is off as well.
    Player::Click(market);
    EXPECT_EQ(Money(), 4000);
    EXPECT_FALSE(market.FindChild("Dispatchable")->IsActive());

    // 4000 + 2000 = 6000 would now pay for the trip, so the broken train is the one thing left
    // that can hold it back. The money must stay whole, since no train has gone.
    Send(ChangeFundsAction{2000});
    Train().IsBroken.SetV(true);
    Player::Click(market);
    EXPECT_EQ(Money(), 6000) << "a wreck cannot leave";
    // One popup came from the station. The two refused clicks on the market have added just one
    // more between them.
    EXPECT_EQ(Messages.size(), 2u);

    // With the train mended the same click goes through: 6000 - 5000 = 1000, and the train is on
    // its way.
    Train().IsBroken.SetV(false);
    Player::Click(market);
    EXPECT_EQ(Money(), 1000);
    EXPECT_TRUE(Train().Engine.IsDispatched.V());
}

TEST_F(MarkersTest, APendingStrokeBlocksTheButtonsAndSaysWhy) {
    Play("place station 20,22 face:E as:home stock:2\ntrack home 28,23");
    Player::Click("Modes/Rails");
    StepSeconds(1.1f);
    // The stroke carries on from the end of the laid track at (28, 23). It is neither accepted nor
    // cancelled, so it is still pending when the marker is pressed.
    Player::Drag({ScreenPointOf({28, 23}), ScreenPointOf({29, 23}), ScreenPointOf({30, 23}), ScreenPointOf({31, 23})});
    Player::Click(Part("home", "DispatchButton"));
    EXPECT_FALSE(Train().Engine.IsDispatched.V());
    // The tip says that track is being built and that the current operation has to be confirmed or
    // cancelled first.
    EXPECT_EQ(Player::TextOf("Tips/Tip"), "铁路建设中，请先确认/取消当前操作。");
    StepSeconds(1);
    SaveScreenshot("markers-blocked");

    Player::Click("CancelTrack");
    // The blocked sign must be gone as soon as the stroke is cancelled, with no step in between.
    // The tip runs on its own time and is checked after a further wait.
    EXPECT_FALSE(Player::Sees(ProductionVC::DISABLE_IMAGE));
    StepSeconds(2.2f);
    EXPECT_FALSE(Player::Sees("Tips/Tip"));
    // The train is sent through the component for Workers, without another press on the marker, to
    // show that the block itself has been lifted.
    SendTrainsComponent({Workers}).SendTrains();
    Step();
    EXPECT_TRUE(Train().Engine.IsDispatched.V());
}

// A station's marker floats over its track. In the track tool a tap on the marker is still the marker's, but a press
// on it that is dragged away draws from the track under the press, and letting go back over the marker sends nothing.
TEST_F(MarkersTest, APressOnAMarkerDraggedAwayDrawsFromTheTrackBeneath) {
    Play("place station 20,22 face:E as:home stock:2\ntrack home 28,23\ntrack 14,25 25,25");
    Player::Click("Modes/Rails");
    StepSeconds(1.1f);
    const SceneObject& button = Part("home", "DispatchButton");
    // Gives the rails lying in a cell as one mask, so comparing it with Direction_E_W accepts a
    // plain straight piece and rejects a bend or a junction.
    const auto trackOf = [](Vector2I cell) {
        return RailsModelUtils::GetRails(Game::Model().TerrainModel, Game::Model().RailsModel, cell);
    };
    // A point of the marker over the middle of the line that passes behind the station.
    std::optional<std::pair<Vec2, Vector2I>> pressed;
    const Rect rect = button.Get<Widget>().ScreenRect();
    // Tries points of the button every 3 units, starting 2 inside its edge, and stops both loops
    // at the first that fits. A point fits if there is ground beneath it, the first widget hit
    // there belongs to this button, and the nearest cell is plain east-west track. A fixed point
    // would break as soon as the marker's size or the view changed.
    for (float y = rect.Min.y + 2; y < rect.Max.y && !pressed; y += 3)
        for (float x = rect.Min.x + 2; x < rect.Max.x && !pressed; x += 3) {
            const std::optional<Vec3> ground = MovableCamera::GroundAt({x, y});
            const std::vector<Widget*> hits = PointerRouter::WidgetsAt({x, y});
            if (!ground || hits.empty() || !hits.front()->Object().IsWithin(button))
                continue;
            const Vector2I cell = InputController::NearestCell(*ground);
            // The eastern neighbour must be straight too, so the pressed cell is not the eastern
            // end of the line and the stroke leaves from the middle of a run.
            if (trackOf(cell) == RailsUtils::Direction_E_W &&
                trackOf(cell + Vector2I(1, 0)) == RailsUtils::Direction_E_W)
                pressed.emplace(Vec2(x, y), cell);
        }
    // Without such a point the rest would prove nothing, so a change of layout stops the test here
    // with its own message.
    ASSERT_TRUE(pressed) << "no track under the marker";
    const auto [point, cell] = *pressed;

    // Three diagonal steps away from the pressed cell. The path must begin at the cell under the
    // press, not at the one where the pointer came out from behind the marker.
    Player::Drag({point, ScreenPointOf(cell + Vector2I(1, 1)), ScreenPointOf(cell + Vector2I(2, 2)),
                  ScreenPointOf(cell + Vector2I(3, 3))});
    Step(3);
    const std::vector<Vector2I>& path = RailsPainter::GetPainter(false).Path();
    ASSERT_GE(path.size(), 2u);
    EXPECT_EQ(path.front(), cell);
    EXPECT_EQ(path.back(), cell + Vector2I(3, 3));
    Player::Click("CancelTrack");

    // The same press and the same way out, but released at the starting point. A plain click test,
    // comparing where the pointer went down with where it came up, would take this for a press on
    // the button.
    Player::Drag({point, ScreenPointOf(cell + Vector2I(1, 1)), ScreenPointOf(cell + Vector2I(2, 2)), point});
    Step(3);
    EXPECT_FALSE(Train().Engine.IsDispatched.V());
    EXPECT_FALSE(Player::Sees("Tips/Tip")) << "the press was the track tool's, not a press on the blocked button";
    // Back on its first cell, the stroke has shrunk to that cell: nothing is left to accept or cancel, nor to block.
    EXPECT_EQ(RailsPainter::GetPainter(false).Path(), std::vector<Vector2I>{cell});
    EXPECT_FALSE(Player::Sees(ProductionVC::DISABLE_IMAGE));

    // An unsteady tap, which moves further than a click may but stays on the marker, is still the marker's.
    Player::Drag({point, point + 14.0f * glm::normalize(rect.Center() - point)}, 2);
    Step();
    EXPECT_TRUE(Train().Engine.IsDispatched.V());
    // The single cell is what the stroke before left behind. Had the tap reached the painter as
    // well, the path would have changed.
    EXPECT_EQ(RailsPainter::GetPainter(false).Path(), std::vector<Vector2I>{cell}) << "the tap went on with the stroke";
}

// A stroke that ends just below a station would have its tick and cross, or its price, on the station's marker; and the
// buttons, moving off the marker, would come down over the price.
TEST_F(MarkersTest, TheButtonsAndThePriceOfAStrokeKeepOffTheMarkers) {
    Play("place station 20,22 face:E as:home stock:2\ntrack home 28,23");
    Player::Click("Modes/Rails");
    StepSeconds(1.1f);
    // Measures afresh on each call, since the buttons and the price move with every stroke. The
    // counter is tested besides the button because a child's rectangle need not lie inside its
    // parent's.
    const auto overlapsTheMarker = [](std::string_view path) {
        const Rect rect = Player::GetWidget(path).Get<Widget>().ScreenRect();
        return std::ranges::any_of(std::array{"DispatchButton", "DispatchButton/Counter"}, [&](const char* part) {
            return Part("home", part).Get<Widget>().ScreenRect().Overlaps(rect);
        });
    };
    for (const Vector2I end : {Vector2I(23, 21), Vector2I(24, 21), Vector2I(22, 21), Vector2I(21, 21)}) {
        SCOPED_TRACE(end.ToString());
        std::vector<Vec2> points;
        // Drags through every cell on the way, one step at a time on each axis. For (23, 21) it
        // goes (28, 23), (27, 22), (26, 21), (25, 21), (24, 21); the loop stops on reaching the
        // end, which is therefore added after it.
        for (Vector2I cell{28, 23}; cell != end; cell += (end - cell).Clamped())
            points.push_back(ScreenPointOf(cell));
        points.push_back(ScreenPointOf(end));
        Player::Drag(points);
        Step(3);
        for (const char* path : {"AcceptTrack", "CancelTrack", "TrackPrice/Price"})
            EXPECT_FALSE(overlapsTheMarker(path)) << path;
        const Rect price = Player::GetWidget("TrackPrice/Price").Get<Widget>().ScreenRect();
        for (const char* path : {"AcceptTrack", "CancelTrack"})
            EXPECT_FALSE(Player::GetWidget(path).Get<Widget>().ScreenRect().Overlaps(price)) << path << " on the price";
        if (end == Vector2I(23, 21))
            SaveScreenshot("markers-stroke-end");
        // Each end starts again from the same laid track. A stroke left pending would be carried
        // into the next round.
        Player::Click("CancelTrack");
    }
}

TEST_F(MarkersTest, ADecompositorCountsEachOutputAndSwitchesBetweenThem) {
    Play("place sorting_plant 24,24 as:plant makes:Candy,Toy,Teddy store:6");
    // One Candy and two Toy, with ProducedResources set to 3 to agree with the length of the list.
    // The counter first shows Candy, hence "1/6", and not the total of 3.
    Production("plant").StoredProducedResources.SetValue({Toy, Candy, Toy});
    Production("plant").ProducedResources.SetV(3);
    StepSeconds(0.6f);
    const SceneObject& counter = Part("plant", "DispatchButton/Counter");
    EXPECT_EQ(TextIn(counter), "1/6");
    EXPECT_FLOAT_EQ(counter.LocalScale().x, 1);

    // Three products are made but the row has two entries, and the first of them is Toy while
    // Candy is on the counter. Pressing it makes Toy the current product, of which there are two.
    ASSERT_EQ(Part("plant", "Outputs").ChildCount(), 2);
    Player::Click(Part("plant", "Outputs").Child(0));
    Step();
    EXPECT_EQ(Production("plant").ProducingResource.V(), Toy);
    EXPECT_EQ(TextIn(counter), "2/6");
}

// The line leaves the station towards the screen's top, where the station's own marker stands.
TEST_F(MarkersTest, ATrainsMarkerKeepsOffTheStationsMarkerAsItLeavesAndComesBack) {
    Play("place station 20,22 face:E as:home stock:2\ntrack home 26,17");
    Player::Click(Part("home", "DispatchButton"));
    int framesBeside = 0;
    // The first 60 frames run whether or not the train counts as dispatched; after them the loop
    // ends once it is home again. The limit of 1500 keeps a train that never returns from hanging
    // the test.
    for (int frame = 0; frame < 1500 && (frame < 60 || Train().Engine.IsDispatched.V()); ++frame) {
        Step();
        const SceneObject* marker = Player::FindWidget("TrainMarker/StopButton");
        if (!marker)
            continue;
        const Rect train = marker->Get<Widget>().ScreenRect();
        for (const char* part : {"DispatchButton", "DispatchButton/Counter"})
            ASSERT_FALSE(Part("home", part).Get<Widget>().ScreenRect().Overlaps(train)) << part << " at " << frame;
        const Vec2 station = Part("home", "DispatchButton").Get<Widget>().ScreenRect().Center();
        // Counts the frames in which the two centres are closer than 150. Without it the test
        // would pass for a train whose marker was never shown or stayed far away.
        framesBeside += glm::distance(train.Center(), station) < 150;
    }
    EXPECT_GT(framesBeside, 0) << "the train never came near the station's marker";
}

TEST_F(MarkersTest, ATrainIsSentStoppedReversedAndResumed) {
    Play("place station 16,22 face:E as:home stock:2\ntrack home 36,23");
    Player::Click(Part("home", "DispatchButton"));
    // The station is at 16 and the track runs to 36, so beyond 24 the train is well out on the
    // line with room left to stop and turn back.
    ASSERT_TRUE(StepUntil([] { return Train().Engine.Cell.V().X > 24; }, 3000));
    EXPECT_EQ(Player::TextOf("TrainMarker/Reward"),
              Price(Train().RewardedVagonsCount.V() * Game::Settings().GetReward(Workers)));

    // The restriction is a static value shared by the whole program, so it is put back to None
    // straight after the click; otherwise the stop below would be refused too.
    TutorialRestrictions::Restrictes = Restrictes::CantStopTrain;
    Player::Click("StopButton");
    EXPECT_FALSE(Train().IsStopped.V());
    TutorialRestrictions::Restrictes = Restrictes::None;
    SaveScreenshot("markers-train-running");
    Player::Click("StopButton");
    Step();
    EXPECT_TRUE(Player::Sees("TrainMarker/ResumeButton"));
    EXPECT_FALSE(Player::Sees("TrainMarker/ReverseButton")) << "it is still rolling";

    // Resume is offered as soon as the stop is ordered, but reversing has to wait until the train
    // has come to rest, so this waits for the button and not for a fixed time.
    ASSERT_TRUE(StepUntil([] { return Player::Sees("TrainMarker/ReverseButton"); }, 600));
    Player::GetWidget("TrainMarker").Get<TrainVC>().ShowArrow(1);
    Step();
    SaveScreenshot("markers-train-stopped");
    Player::Click("TrainMarker/ResumeButton");
    EXPECT_FALSE(Train().IsStopped.V());

    // Stopped a second time, now to turn back. A train that ends undispatched and unbroken has got
    // home, not crashed, and its marker must have gone with it.
    Player::Click("StopButton");
    ASSERT_TRUE(StepUntil([] { return Player::Sees("TrainMarker/ReverseButton"); }, 600));
    Player::Click("TrainMarker/ReverseButton");
    EXPECT_TRUE(StepUntil([] { return !Train().Engine.IsDispatched.V(); }, 3000));
    EXPECT_FALSE(Train().IsBroken.V());
    EXPECT_FALSE(Player::Sees("TrainMarker"));
}

TEST_F(MarkersTest, ACityFansItsQuestsOutAndBack) {
    Play("place city_2 24,24 as:port wants:Airplanes*2,Coal*12");
    const SceneObject& marker = *Player::FindWidgets("CityMarker").at(0);
    const Widget& second = marker.FindChild("Wish1")->Get<Widget>();
    // The place of the second wish while the fan is closed, copied before the first click because
    // the widget itself moves.
    const Vec2 stacked = second.Position;
    std::vector<std::pair<std::string, ResourceType>> clicks;
    CityVC::ClickHandler.Subscribe(marker, [&](const std::string& id, ResourceType r) { clicks.emplace_back(id, r); });
    ASSERT_EQ(marker.Get<CityVC>().CityId(), "port");
    EXPECT_EQ(marker.Get<CityVC>().CurrentQuestIcon().Picture.Icon, "resources/Airplanes");
    EXPECT_FALSE(marker.FindChild("Wish2")->IsActive());

    // The first click moves the second wish out by (60, 75) and the next brings it back to where
    // it was. Both presses land on the same front wish, so the handler hears of "port" and
    // Airplanes twice.
    for (const Vec2& offset : {Vec2(60, 75), Vec2(0)}) {
        Player::Click(*marker.FindChild("Wish0"));
        StepSeconds(0.6f);
        EXPECT_EQ(second.Position, stacked + offset);
    }
    EXPECT_EQ(clicks, (decltype(clicks)(2, {"port", Airplanes})));
}

TEST_F(MarkersTest, AColourStationShowsItsRewardUntilTheAlarmAndSendsItsTrain) {
    Play(
        "colours 30 0,500\nreward AB 15\nplace colour_station_a 18,22 face:E as:a\nplace colour_station_b 34,28 face:W "
        "as:b\n"
        "place colour_station_c 26,14 as:c unbuilt:0\ntrack a b");
    Production("a").StoredResources.SetValue({ColorB});
    Production("b").StoredResources.SetValue({ColorA});
    Step(2);
    const SceneObject& button = Part<ColorStationVC>("a", "DispatchButton");
    // The same sum is expected again on the train's marker once it has left, so the station's
    // offer and the train's reward have to agree.
    EXPECT_EQ(TextIn(button), Price(2 * 3000));
    // A colour station that is not built yet has a marker but offers no button.
    EXPECT_FALSE(Part<ColorStationVC>("c", "DispatchButton").IsActive());

    // The alarm is forced on station a, so the test need not wait for the schedule to pick one.
    // While it lasts, the alert's segments take the place of the reward.
    ColorTrainsModel& schedule = Model().ColorTrainsModel;
    schedule.ForcedProduction.SetV("a");
    schedule.ForcedTimeout.SetV(3.9f);
    Step(2);
    EXPECT_EQ(TextIn(button), "");
    EXPECT_EQ(Player::FindWidgets("Alert/Segment").size(), 7u);
    SaveScreenshot("markers-colours");

    Player::Click(button);
    StepSeconds(4);
    EXPECT_EQ(Player::TextOf("TrainMarker/Reward"), Price(2 * 3000));
    SaveScreenshot("markers-colour-train");
}

TEST_F(MarkersTest, OnlyKindsThatSendTrainsOfferTo) {
    Play(R"(funds 9000
        place sawmill 23,9 as:mill stock:3 store:6
        place market 27,14 as:market time:2500 stock:4
        place sorting_plant 31,19 as:plant makes:Candy,Toy,Teddy
        place steel_mill 15,12 as:site unbuilt:25000
        place customs 21,18 as:customs stock:1
        place coal_power_plant 36,23 as:power stock:1
        place blast_mountain 25,23 as:mountain stock:1
        place toll_gate 16,22 as:toll store:1500 stock:1
        place one_way_gate 19,25 as:oneWay stock:1
        place embargo_gate 22,28 as:embargo
        place counting_gate 25,31 as:counted stock:3
        place timetable_station 28,34 as:timed time:8 stock:1
        place electric_customs 31,34 as:electric
        place city_3 31,27 wants:Boards*4,Cars*12,Oil*3)");
    // Logs are also stored at the sawmill as input; they must not disturb what it offers from its
    // finished stock.
    Production("mill").StoredResources.SetValue({Logs, Logs});
    StepSeconds(3);
    std::vector<std::string> offering;
    for (const ProductionVC* marker : ProductionVC::All())
        if (marker->Object().FindChild("DispatchButton/Dispatchable")->IsActive())
            offering.push_back(marker->ProductionId());
    // Sorted because the order in which the markers are listed is no part of the rule.
    std::ranges::sort(offering);
    EXPECT_EQ(offering, (std::vector<std::string>{"market", "mill"}));
    // The toll gate shows its price of 1500 on the same button, and the funds of 9000 would cover
    // it, yet it is not among those offering a train.
    EXPECT_EQ(TextIn(Part("toll", "DispatchButton")), Price(1500));
    EXPECT_EQ(TextIn(Part("timed", "DispatchButton")), "");
    EXPECT_EQ(MarkerOf<ProductionVC>("market").Get<ProductionVC>().ResourceType(), Goods) << "the template's own";
    EXPECT_EQ(Player::CutLabels(), std::vector<std::string>());

    // Resting the pointer on an unbuilt site, without pressing, opens its list of inputs.
    Player::MoveTo(Player::CentreOf(Part("site", "DispatchButton")));
    EXPECT_TRUE(Part("site", "Inputs").IsActive());
    SaveScreenshot("markers-kinds");
}

}
}
