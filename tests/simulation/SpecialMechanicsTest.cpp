/*
 * Runs the special mechanics of a level and records which marked objects they trigger and when. A
 * test marks objects with numbers, puts the type and its parameter text into the model and starts
 * the level; the fixture then turns the triggers of each frame into a short text of seconds and
 * letters that can be compared. The derived fixtures add train lines for the delivery mechanics,
 * and a warning counter and level times for the coils.
 */
#include "game_state/actions/ChangeGameStatusAction.h"
#include "game_state/actions/ControlTrainAction.h"
#include "game_state/actions/DeleteLevelObjectAction.h"
#include "game_state/actions/SetRailsAction.h"
#include "game_state/rules/RailsUtils.h"
#include "simulation/mechanics/SpecialMechanicsUpdater.h"
#include "simulation/mechanics/TeslaCoilsMechanics.h"
#include "support/simulation/StoryTest.h"

#include <fmt/format.h>

namespace Branwick {
namespace {

using enum SpecialMechanicType;

class SpecialMechanicsTest : public StoryTest {
protected:
    // The mark is the number by which a mechanic finds its objects; several objects may share one
    // and then form a group.
    void Mark(const std::string& id, int mark) { Object(id).SpecialObjectId.SetV(mark); }

    // One object for each mark. The stories call them a, b, c and so on.
    void PlaceMarked(const std::vector<int>& marks) {
        for (const int mark : marks) {
            // The x coordinate grows with the list, so each object gets a cell of its own, also
            // when the method is called again.
            _marked.push_back(Place("Boulder", {int(_marked.size()), 30}));
            Mark(_marked.back(), mark);
        }
    }

    void StartWith(SpecialMechanicType type, const std::string& parameters) {
        // Type and parameters must be in the model before Start, since the level is started with
        // them. Calling this again begins a new level with the next set.
        General().SpecialMechanic.SetV(type);
        General().SpecialMechanicParameters.SetV(parameters);
        Start();
    }

    // The objects that the last frame reported as triggered, as the scene would hear of them.
    std::string JustTriggered() {
        std::string names;
        const BWModel& model = Controller().Model();
        // The letter comes from the position in _marked, so a deleted object is skipped and the
        // others keep their names.
        for (std::size_t i = 0; i < _marked.size(); ++i) {
            const LevelObjectModel* object = model.LevelObjectsModel.Objects.Find(_marked[i]);
            // The flag alone is not enough, because it can stay set after the trigger. The
            // property must also be among the changes of the last frame, or the same object would
            // be reported again and again.
            if (object && object->SpecialObjectTriggered.V() &&
                std::ranges::count(model.ChangedProperties(), &object->SpecialObjectTriggered) > 0)
                names += char('a' + i);
        }
        return names;
    }

    // What was triggered in which second, such as "2:ab 5:c ".
    std::string Watch(int seconds) {
        std::string story;
        // One second is 60 frames. The story shows the level time cut down to whole seconds, so a
        // trigger at 2.02 reads as "2:".
        for (int frame = 0; frame < seconds * 60; ++frame) {
            Step();
            if (const std::string names = JustTriggered(); !names.empty())
                story += fmt::format("{}:{} ", int(General().LevelTime()), names);
        }
        return story;
    }

    std::vector<std::string> _marked;
};

TEST_F(SpecialMechanicsTest, TimersTriggerTheirObjects) {
    const std::tuple<SpecialMechanicType, const char*, const char*> cases[] = {
        {Activators, "2;4", "2:a 4:bc "},
        {Activators, " 4 ;+0", "0:bc 4:a "},
        {Activators, "", ""},
        {Activators, "2;", ""},
        {Dam, "9;1;2;3;4;5", "1:a 2:bc 3:bc 4:e 5:e "},
        {Dam, "9;1;2", "1:a 2:bc "},
        {Dam, "1", ""},
        {Dam, "a;1", ""},
        {SpecialMechanicType(7), "1", ""},
    };
    // The letters a to e get the marks 1, 2, 2, 3 and 4. The activators give the first timer to
    // mark 1 and the second to mark 2, so "2;4" triggers a at 2 and both b and c at 4. For the dam
    // the first number is no timer; its second and third times both trigger mark 2, and the fourth
    // and fifth both mark 4, which leaves d alone.
    PlaceMarked({1, 2, 2, 3, 4});
    for (const auto& [type, parameters, expected] : cases) {
        StartWith(type, parameters);
        EXPECT_EQ(Watch(6), expected) << parameters;
    }
    EXPECT_TRUE(WasLogged("Timers are not set correctly for Activators Mechanics"));
    EXPECT_TRUE(WasLogged("Timers are not set correctly for Dam Mechanics"));
}

TEST_F(SpecialMechanicsTest, ADamSetsTheDurationAndSurvivesTheLossOfAnObject) {
    PlaceMarked({1, 1});
    StartWith(Dam, "9;1");
    EXPECT_EQ(Host().ActivatorDuration, 9);
    // One object of the group is gone before its timer runs out; the other must still be
    // triggered, and without a logged complaint.
    Send(DeleteLevelObjectAction{.RuntimeId = _marked[0], .Force = true});
    EXPECT_EQ(Watch(2), "1:b ");
    EXPECT_FALSE(WasLogged("not set correctly"));
}

TEST_F(SpecialMechanicsTest, TheEditorRunsNoMechanic) {
    General().SpecialMechanic.SetV(Delivery);
    // No level has been started, so the host is still editing and the updater holds no mechanic,
    // although a type is set.
    EXPECT_FALSE(SpecialMechanicsUpdater(Model()).Mechanics());
    Host().Editing = false;
    EXPECT_TRUE(SpecialMechanicsUpdater(Model()).Mechanics());
}

class DeliveryMechanicsTest : public SpecialMechanicsTest {
protected:
    DeliveryMechanicsTest() {
        AddProductionTemplate(Templates, "College", {.ProducingResource = ResourceType::Engineers});
        AddProductionTemplate(Templates, "Lab", {.RequiredResources = {ResourceType::Engineers}});
        PlaceCity({28, 28}, {{ResourceType::Tools, 1}});  // keeps the level from being won
        // Mark 1 is left for the receiving station. The deliveries then work upwards through the
        // other marks one object at a time: b and c with 2 first, a with 3 last.
        PlaceMarked({3, 2, 2});
    }

    // Returns the source.
    std::string Line(int y, const std::string& from, const std::string& to, int mark) {
        const std::string source = PlaceStation(from, {5, y}, Direction::E);
        // Enough stock for all the deliveries of a test, so that no dispatch has to wait for
        // production.
        Production(source).ProducedResources.SetV(10);
        Mark(PlaceStation(to, {8, y}, Direction::W), mark);
        LayTrack({{5, y}, {8, y}});
        return source;
    }

    std::string Deliver(const std::string& source) {
        Send(DispatchTrainAction{source});
        std::string names;
        EXPECT_TRUE(PlayUntil([&] {
            // Keeps the first report of the trip and ignores later ones. It has to look at each
            // frame, because a trigger shows up just in the frame in which it happens.
            names += names.empty() ? JustTriggered() : "";
            // The one train is on its way after the dispatch; NextTrain is 0 again when it is back
            // and ready, which ends the trip.
            return Controller().Model().TrainsModel.NextTrain.V() == 0;
        }));
        return names;
    }
};

TEST_F(DeliveryMechanicsTest, EachDeliveryToTheMarkedStationTriggersOneObject) {
    const std::string marked = Line(5, "Mine", "Smelter", 1);
    const std::string other = Line(10, "Mine", "Smelter", 0);
    StartWith(Delivery, "");
    EXPECT_EQ(Deliver(other), "");
    for (const char* expected : {"b", "c", "a", ""})
        EXPECT_EQ(Deliver(marked), expected);
}

TEST_F(DeliveryMechanicsTest, TheEngineersVariantIgnoresOtherCargo) {
    const std::string mine = Line(5, "Mine", "Smelter", 1);
    // Both receiving stations have mark 1, so the cargo alone decides which delivery counts.
    const std::string college = Line(10, "College", "Lab", 1);
    StartWith(DeliveryEngineers, "");
    EXPECT_EQ(Deliver(mine), "");
    EXPECT_EQ(Deliver(college), "b");
}

TEST_F(SpecialMechanicsTest, EachCompletedQuestTriggersTheNextGroupOnePerFrame) {
    const CityQuest quest{ResourceType::Tools, 1};
    const std::string west = PlaceCity({5, 5}, {quest, quest});
    const std::string east = PlaceCity({20, 5}, {quest});
    Mark(west, 7);
    Mark(east, 8);
    PlaceMarked({3, 1, 1, 4});

    StartWith(QuestCompletions, "7;8");
    EXPECT_EQ(Watch(1), "");
    City(east).Quests.Clear();
    EXPECT_EQ(Watch(1), "1:bc ");
    // Both quests of this city vanish together, yet they are handled in two successive frames,
    // hence two entries for the same second. Both name a, and d with mark 4 is not touched.
    City(west).Quests.Clear();
    EXPECT_EQ(Watch(1), "2:a 2:a ");
}

TEST_F(SpecialMechanicsTest, AWrongCityMarkIsLoggedAndNothingHappens) {
    const std::string city = PlaceCity({5, 5}, {});
    Mark(city, 7);
    PlaceMarked({1});
    // Mark 1 belongs to a boulder, 9 to nothing, and x is no number. A single wrong entry disables
    // the whole list, even though the 7 is correct.
    for (const char* parameters : {"7;1", "7;9", "7;x"}) {
        // The quests were cleared in the round before, so each round needs a new one to complete.
        City(city).Quests.Add({ResourceType::Tools, 1});
        StartWith(QuestCompletions, parameters);
        City(city).Quests.Clear();
        EXPECT_EQ(Watch(1), "") << parameters;
    }
    EXPECT_TRUE(WasLogged("City Id is not set correctly for Quest Completions Mechanics"));
}

class TeslaCoilsTest : public SpecialMechanicsTest {
protected:
    // Mark 1 is the coil, whose trigger flag shows the charge, and mark 2 the lightning, whose
    // cell shows where it strikes.
    TeslaCoilsTest() { PlaceMarked({1, 2}); }

    bool IsCharged() { return Object(_marked[0]).SpecialObjectTriggered.V(); }
    Vector2I Lightning() { return Object(_marked[1]).Cell.V(); }
    void PlayTo(float levelTime) {
        // A failed assertion leaves just this helper, and the test goes on. The wait is measured
        // in level time, which stands still during a pause.
        ASSERT_TRUE(PlayUntil([&] { return General().LevelTime() >= levelTime; }));
    }

    // Declared before the subscription, whose handler writes to it, so it is initialised earlier
    // and destroyed later.
    int _warnings = 0;
    const Subscription _subscription = TeslaCoilsMechanics::TeslaSoCloseHandler.Subscribe([this] { ++_warnings; });
};

TEST_F(TeslaCoilsTest, ASeriesWarnsChargesAndBlastsThreeCells) {
    LayTrack({{5, 10}, {25, 10}});
    General().ChallengeA.Type.SetV(ChallengeType::DoNotDestroyRails);
    StartWith(TeslaCoils, "20");
    const int objects = Model().LevelObjectsModel.Objects.Count();

    PlayTo(9.9f);
    EXPECT_EQ(_warnings, 0);
    PlayTo(19.9f);
    EXPECT_FALSE(IsCharged());
    PlayTo(25.1f);
    EXPECT_TRUE(IsCharged());

    // The target has to be read now, since the lightning moves on with each strike and ends at
    // cell zero.
    const Vector2I target = Lightning();
    Send(ChangeGameStatusAction{.IsPaused = true});
    // These three seconds must not bring the strike closer: the track is still whole at 26.2 and
    // gone at 26.4 of level time.
    Play(3);
    Send(ChangeGameStatusAction{.IsPaused = false});
    PlayTo(26.2f);
    EXPECT_EQ(RailsAt(target), RailsUtils::Direction_E_W);
    PlayTo(26.4f);
    EXPECT_TRUE(RailsAt(target).IsEmpty());
    EXPECT_FALSE(General().ChallengeA.Achieved.V());

    PlayTo(33.9f);
    EXPECT_TRUE(IsCharged());
    PlayTo(34.2f);
    EXPECT_FALSE(IsCharged());
    EXPECT_EQ(Lightning(), Vector2I::Zero);
    EXPECT_EQ(Host().Explosions, 3);
    // Each of the three blasts leaves one new object behind.
    EXPECT_EQ(Model().LevelObjectsModel.Objects.Count(), objects + 3);

    // The second series charges at twice the interval of 20. There has been one warning by then,
    // so the later series comes without its own.
    PlayTo(40.1f);
    EXPECT_TRUE(IsCharged());
    EXPECT_EQ(_warnings, 1);

    StartWith(None, "");
    Play(8);
    EXPECT_EQ(Host().Explosions, 0) << "the series ended with its level";
}

TEST_F(TeslaCoilsTest, SparesStationTrackDecksAndTheSurroundingsOfATrain) {
    const std::string mine = PlaceStation("Mine", {5, 10}, Direction::E);
    Production(mine).ProducedResources.SetV(1);
    LayTrack({{5, 10}, {9, 10}});
    // The track at (20, 20) runs below the deck of this span, and the coil must leave both alone.
    PlaceSpan({20, 18}, {20, 22});
    Send(SetRailsAction{{{20, 20, RailsUtils::Direction_E_W}}});
    StartWith(TeslaCoils, "20");

    Send(DispatchTrainAction{mine});
    ASSERT_TRUE(PlayUntil([&] { return Train(0).Engine.Cell.V().X == 6; }));
    // Sets the speed to zero as well, so that the engine stands in this cell at once and the
    // distances to the track stay fixed.
    Train(0).Speed.SetV(0);
    Send(ControlTrainAction{ControlTrainActionType::Stop, 0});

    // Only the cell three away from the engine can be hit, and the two empty strikes are short.
    PlayTo(31.4f);
    EXPECT_TRUE(IsCharged());
    // The charge ends more than two seconds earlier than after three hits, when it still lasted at
    // 33.9.
    PlayTo(31.7f);
    EXPECT_FALSE(IsCharged());
    EXPECT_TRUE(RailsAt({9, 10}).IsEmpty());
    EXPECT_EQ(Host().Explosions, 1);
}

TEST_F(TeslaCoilsTest, StaysQuietWithoutAPositiveIntervalOrALightning) {
    for (const char* interval : {"0", "1;2", "1"}) {
        // The first two texts are refused as an interval. The third is valid, so there the
        // lightning loses its mark instead.
        Mark(_marked[1], interval == std::string("1") ? 0 : 2);
        StartWith(TeslaCoils, interval);
        EXPECT_EQ(Watch(3), "") << interval;
    }
    EXPECT_EQ(_warnings, 0);
}

}
}
