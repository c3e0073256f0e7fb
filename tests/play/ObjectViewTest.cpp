// Level objects and trains in the scene, as the model changes under them.
#include "game_state/GameCaches.h"
#include "game_state/actions/BuildProductionAction.h"
#include "game_state/actions/ChangeGameStatusAction.h"
#include "game_state/actions/DispatchTrainAction.h"
#include "game_state/actions/SetTerrainLevelAction.h"
#include "model_framework/view/ModelObserver.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Widget.h"
#include "scene/objects/ProductionObject.h"
#include "scene/templates/GamePrefabs.h"
#include "scene/trains/EngineObject.h"
#include "scene/trains/Smoke.h"
#include "scene/trains/TrainReplica.h"
#include "scene/trains/VagonObject.h"
#include "simulation/BWController.h"
#include "support/app/Meadow.h"
#include "support/app/RunningLevelTest.h"
#include "track_input/painter/BridgePainter.h"

namespace Branwick {
namespace {

// Two stations facing each other along one row. The text ends with a line break, so a test can put
// further level lines directly behind it; anything placed in front has to bring its own.
const std::string Line = R"(place station 16,26 face:E as:west stock:4
    place station 32,27 face:W as:east stock:4
)";

// Fixture for tests that change the model, by actions or directly, and then look at what the scene
// shows. Trains are read through their replica, so an engine that the model has but the scene does
// not draw would be noticed.
class ObjectViewTest : public RunningLevelTest {
protected:
    static TrainReplica& FirstTrain() { return *Game::ModelObserver().GetReplicaInstances<TrainReplica>().at(0); }
    // A train at home has no engine object, so its presence is checked before its position is
    // read. The result is false if the engine has not passed x within the step limit.
    static bool RunsPast(float x) {
        return StepUntil([&] { return FirstTrain().Engine() && FirstTrain().Engine()->Object().Position().x > x; },
                         3000);
    }
};

TEST_F(ObjectViewTest, ObjectsWithoutATemplateOrARecordAreDeletedAndTheRestStay) {
    Meadow level;
    // "ws-x" has no template to copy, and the sawmill has one but is placed as a bare object,
    // without a production record. Both must leave the model as well as the scene.
    level.Place("unknown", "ws-x", {30, 30}, 0);
    level.Place("hollow", "sawmill", {34, 30}, 0);
    level.Place("tree", "oak", {32, 36}, 0);
    StartLevel(level.Model());
    Step(2);
    EXPECT_EQ(Game::Model().LevelObjectsModel.Objects.Keys(), std::vector<std::string>{"tree"});
    // An object stands in the middle of its cell, so cell (32, 36) becomes (32.5, 36.5).
    EXPECT_EQ(Shown("tree").Position(), Vec3(32.5f, 0, 36.5f));
}

TEST_F(ObjectViewTest, InPlayOnlyWhatCanBeDemolishedTakesClicks) {
    const LevelBytes level = LevelFromSource(R"(size 48
        place oak 20,20 as:tree
        place oak 22,20 permanent as:monument
        place water_4 24,20 as:pond
        place steel_bridge_fill 20,24 as:bridge)");
    // The same saved level is opened twice. In the editor every one of the objects takes clicks;
    // in play just the tree and the bridge do, since the monument is permanent and the pond cannot
    // be removed.
    for (const bool editing : {false, true}) {
        StartLevel({.IsEditor = editing, .SavedLevel = level});
        for (const auto& [id, inPlay] :
             {std::pair{"tree", true}, {"monument", false}, {"pond", false}, {"bridge", true}})
            EXPECT_EQ(Shown(id).Get<LevelObject>().Collider().IsEnabled(), editing || inPlay) << id;
    }

    // The loop ended in the editor, so its level is the one changed here. All four corners of the
    // tree's cell go to level 2, and the tree is carried up to height 1, half a unit for each
    // level.
    Send(SetTerrainLevelAction{{{20, 20, 2}, {21, 20, 2}, {20, 21, 2}, {21, 21, 2}}});
    EXPECT_EQ(Shown("tree").Position().y, 1);
}

// Windmills turn out of step, each at its own pace; a clip that plays once, like a rocket's launch, starts at the
// beginning.
TEST_F(ObjectViewTest, OnlyARunningLoopIsPutOutOfStepWithTheOthers) {
    Play(R"(place windmill 20,20 as:west
        place windmill 24,20 as:east
        place spaceport_3 30,30 as:port wants:Fuel*18)");
    const ClipPlayer& west = Shown("west").Get<ClipPlayer>();
    const ClipPlayer& east = Shown("east").Get<ClipPlayer>();
    for (const ClipPlayer* sails : {&west, &east}) {
        EXPECT_GE(sails->Speed, 0.8f);
        EXPECT_LE(sails->Speed, 1.2f);
    }
    EXPECT_NE(west.Speed, east.Speed);
    // Different speeds alone would still let both begin in the same pose, so their starting points
    // must differ as well.
    EXPECT_NE(west.NormalizedTime(), east.NormalizedTime());

    const ClipPlayer& launch = Shown("port").Get<ClipPlayer>();
    // The launch has to be a clip that does not loop, or the checks below would say nothing. It
    // then keeps its normal speed and has played less than a hundredth.
    ASSERT_FALSE(launch.Clip()->Loops);
    EXPECT_EQ(launch.Speed, 1);
    EXPECT_LT(launch.NormalizedTime(), 0.01f);
}

TEST_F(ObjectViewTest, ACopyWithoutAColliderGetsOneRoundItsFirstModel) {
    // Created inactive, so that the model and the LevelObject are in place before anything that
    // runs on activation looks for them.
    SceneObject& root = SceneObject::Create("Custom", false);
    auto mesh = std::make_shared<Mesh>();
    // A box with centre (0, 1, 0) and size (1, 2, 3). The collider expected below has y and z
    // exchanged: centre (0, 0, 1) and size (1, 3, 2).
    mesh->AddBox({0, 1, 0}, {1, 2, 3}, Color::White());
    // The mesh sits two levels down, below a child that has none, so the search must go past the
    // direct children to find it.
    root.CreateChild("Empty").CreateChild("Model").Add<MeshRenderer>(mesh);
    const auto& object = root.Add<LevelObject>("", LevelObjectParameters{}, "Ungroupped");
    root.SetActive(true);
    // The object was given an empty prefab id and must have made itself one of 32 characters.
    EXPECT_EQ(object.PrefabId().size(), 32u);
    EXPECT_EQ(root.Get<BoxCollider>().Center, Vec3(0, 0, 1));
    EXPECT_EQ(root.Get<BoxCollider>().Size, Vec3(1, 3, 2));
}

TEST_F(ObjectViewTest, AnUnbuiltProductionIsASiteUntilItRisesFromTheDust) {
    Play("place sawmill 24,24 unbuilt:100 as:mill");
    // Copied while the mill is hidden, since its height changes as it rises and the end of the
    // rise is compared with this place.
    const Vec3 place = Shown("mill").Position();
    EXPECT_FALSE(Shown("mill").IsActive());
    ASSERT_EQ(Copies("yardSite").size(), 1u);
    CloseUp("object_site", place, 18);

    Send(BuildProductionAction{"mill"});
    // Part of the way through, the building is visible but still about one unit below the ground.
    // A second later it must stand exactly in place, with the dust removed.
    StepSeconds(1.25f);
    EXPECT_TRUE(Copies("yardSite").empty());
    EXPECT_TRUE(Shown("mill").IsActive());
    EXPECT_NEAR(Shown("mill").Position().y, -1, 0.15f);
    CloseUp("object_construction", place, 18);
    StepSeconds(1);
    EXPECT_EQ(Shown("mill").Position(), place);
    EXPECT_TRUE(Copies("construction").empty());
}

TEST_F(ObjectViewTest, MachineryRunsOnlyWhileItProducesAndAMountainBlowsUpOnce) {
    Play(R"(place station 16,26 face:E as:home stock:4 time:99
        place coal_mine 30,27 face:W as:mine time:5
        place blast_mountain 24,14 as:mountain
        place lava_4 22,21 level:0.5
        place warm_flare 23,22
        track home mine)");
    const auto& mine = Shown("mine").Get<ProductionObject>();
    const auto& sound = Shown("mine").Get<SoundPlayer>();
    EXPECT_EQ(Shown("mine").Get<ClipPlayer>().Speed, 0);
    EXPECT_EQ(sound.Pitch(), 0);
    Send(DispatchTrainAction{"home"});
    // The mine stands still until the train from home has brought it something to work on. The two
    // seconds afterwards let the sound come up to its full pitch.
    ASSERT_TRUE(StepUntil([&] { return mine.AnimationEnabled(); }, 3000));
    StepSeconds(2);
    EXPECT_GT(Shown("mine").Get<ClipPlayer>().Speed, 0);
    EXPECT_EQ(sound.Pitch(), 1);
    CloseUp("object_buildings", {25, 0, 23}, 34);

    // Sets the mountain producing directly in the model. The inner block closes the update window
    // before the change is sent on, and half a second is then played.
    const auto ignite = [] {
        {
            const UpdateWindow window(Game::Model());
            Game::Model().LevelObjectsModel.Productions["mountain"].IsProducing.SetV(true);
        }
        Game::Controller().SendModelChange();
        StepSeconds(0.5f);
    };
    const Vector2I exit{26, 13};
    // Before the blast there is track beside the mountain and its cell cannot be built on. This is
    // checked first, so that the opposite result afterwards means something.
    EXPECT_TRUE(HasTrack({26, 14}) && GameCaches::IsNotBuildable(IndexOf({24, 14})));
    ignite();
    CloseUp("object_mountain", Shown("mountain").Position(), 20);
    // The second ignition comes 0.5 s after the first and must not start the blast anew. By the
    // waits here the mountain still stands 2.4 s after the first and is gone at 2.6 s; counted
    // from the second, that would be just 2.1 s.
    ignite();
    // The track goes and the ground becomes free while the mountain itself can still be seen.
    EXPECT_FALSE(HasTrack({26, 14}) || HasTrack(exit) || GameCaches::IsNotBuildable(IndexOf({24, 14})));
    StepSeconds(1.4f);
    EXPECT_TRUE(Exists("mountain"));
    StepSeconds(0.2f);
    EXPECT_FALSE(Exists("mountain"));
}

/// Notes what a replica tells a production's marker.
struct MarkerSpy final : Component, IProductionMarker {
    void SetLevelObject(LevelObject& levelObject) override { Id = levelObject.RuntimeId; }
    void SetWarningVisible(bool) override {}
    void UpdateUI(const ProductionModel&, ProductionObject&, bool) override { ++Refreshes; }
    void SetHide(bool hide) override { Hide = hide; }

    std::string Id;
    int Refreshes = 0;
    bool Hide = false;
};

TEST_F(ObjectViewTest, MarkersAreFedEveryFrameAndHiddenOverWhatIsSpentOrBuried) {
    // An empty level is started first, so the markers' template can be replaced before the level
    // under test makes its productions.
    Play("");
    Game::Prefabs().UI.ProductionVC = std::make_shared<ObjectTemplate>("Spy", [](SceneObject& object) {
        object.Add<Widget>();
        object.SetParent(Game::GameCanvasVC().ProductionsLayer.Get());
        object.Add<MarkerSpy>();
    });
    Play(R"(mechanic Activators 3
        place one_way_gate 20,20 as:gate
        place timetable_station 24,20 time:0 as:spent
        place buried_station 26,28 special:1 time:1 as:buried
        place buried_gold_mine 20,28 special:1 unbuilt:0 as:mine)");
    // Casting a null pointer gives null, so a production without a marker, such as the gate, can
    // be told from one that has a spy. The object itself must exist.
    const auto marker = [](const char* id) {
        return dynamic_cast<MarkerSpy*>(LevelObjectReplica::Find(id)->ProductionVC());
    };
    EXPECT_FALSE(marker("gate"));
    EXPECT_TRUE(marker("spent")->Hide);

    RunUntil(2.5f);
    EXPECT_EQ(marker("buried")->Id, "buried");
    // Being hidden does not stop the refreshes: more than 140 by 2.5 s is over 56 a second.
    EXPECT_GT(marker("spent")->Refreshes, 140);
    // The buried station already produces while it lies 10 units down with its marker hidden, and
    // the unbuilt mine's site lies as deep.
    EXPECT_GT(Game::Model().LevelObjectsModel.Productions["buried"].ProducedResources.V(), 0);
    EXPECT_TRUE(marker("buried")->Hide);
    EXPECT_EQ(Shown("buried").Position().y, -10);
    EXPECT_EQ(Copies("yardSite").at(0)->Position().y, -10);

    // By now both have come up. The mine arrives as a finished building with no purchase made, and
    // the rumble has been heard twice, for two objects raised.
    RunUntil(5.5f);
    EXPECT_FALSE(marker("buried")->Hide || marker("mine")->Hide);
    EXPECT_FALSE(Game::Model().LevelObjectsModel.Productions["mine"].Incomplete.V());
    EXPECT_TRUE(Shown("mine").IsActive());
    EXPECT_EQ(Shown("mine").Position().y, 0);
    EXPECT_EQ(TimesPlayed("EffectRumble"), 2);
}

TEST_F(ObjectViewTest, ATrainRidesOverABridgeSmokingAndLeavesNothingBehind) {
    Play("ground -3 rect 26,10 27,40\nplace water_32 10,10 level:-1\nbridge steel_bridge\n" + Line +
         "track west 22,27\ntrack 30,27 east");
    // The two laid tracks stop on either side of the sunken strip, at 22 and 30. The accepted
    // bridge closes the gap between them, without which the train could not get across.
    BridgePainter::Bridge().PlanBridge(Game::Model(), Game::Prefabs().FindBridgeObject("steel_bridge", false),
                                       {23, 27});
    ASSERT_TRUE(BridgePainter::Bridge().AcceptBridge());
    EXPECT_FALSE(FirstTrain().Engine());

    Send(DispatchTrainAction{"west"});
    EXPECT_EQ(TimesPlayed("TrainOut"), 1);
    // This reference is good just while the train is out. The engine object is removed on arrival,
    // so nothing may read it after the last wait below.
    const EngineObject& engine = *FirstTrain().Engine();
    // No smoke at the moment of departure; by the time the engine is on the bridge there must be
    // more than three puffs.
    EXPECT_TRUE(engine.Smoke().at(0)->Paused);
    ASSERT_TRUE(RunsPast(25.5f));
    CloseUp("train_on_bridge", engine.Object().Position(), 12);
    EXPECT_GT(engine.Smoke()[0]->PuffCount(), 3);
    EXPECT_GT(engine.Object().Child(0).Forward().x, 0.99f);
    EXPECT_GT(engine.Object().Get<SoundPlayer>().Pitch(), 0.5f);
    // The train runs east, so each car must have a smaller x than the engine that pulls it.
    for (const Handle<VagonObject>& vagon : FirstTrain().Vagons())
        EXPECT_LT(vagon->Object().Position().x, engine.Object().Position().x);

    // A paused level must silence the engine within one step, though the train stays where it is
    // on the line.
    Send(ChangeGameStatusAction{.IsPaused = true});
    Step();
    EXPECT_EQ(engine.Object().Get<SoundPlayer>().Pitch(), 0);
    Send(ChangeGameStatusAction{.IsPaused = false});
    ASSERT_TRUE(StepUntil([] { return !FirstTrain().Engine(); }, 3000));
    EXPECT_EQ(TimesPlayed("TrainIn"), 1);
    EXPECT_TRUE(Copies("engine_1_1").empty() && Copies("coach_early").empty());
}

TEST_F(ObjectViewTest, LeavingALevelInFullSwingLeavesNoObjectsBehind) {
    std::vector<size_t> counts;
    for (int round = 0; round < 4; ++round) {
        Play(Line + "track west east\nmechanic Activators 0\nplace fog_warning 20,20 special:1");
        // Counted right after a level has started, inactive objects included, so whatever the
        // round before failed to clear shows up here. Each round is then left with its train still
        // running.
        counts.push_back(Scenes::FindAll<Component>(Inactive::Include).size());
        Send(DispatchTrainAction{"west"});
        ASSERT_TRUE(RunsPast(25));
    }
    // The first round has made the wind, which stays.
    EXPECT_EQ(counts[3], counts[1]);
}

TEST_F(ObjectViewTest, ACrashShowsOneExplosionForEachCar) {
    Play("engines 2 2\n" + Line + "track west east");
    Send(DispatchTrainAction{"west"});
    Send(DispatchTrainAction{"east"});
    // Taken before the crash, while the cars can still be counted. Doubling the first train
    // assumes that both are equally long.
    const size_t cars = 2 * (1 + FirstTrain().Vagons().size());
    ASSERT_TRUE(StepUntil([] { return !Copies("blast").empty(); }, 3000));
    // All the explosions must be there in the very step in which the first is seen, not one after
    // another.
    EXPECT_EQ(Copies("blast").size(), cars);
    StepSeconds(0.25f);
    CloseUp("train_crash", Copies("blast")[0]->Position(), 16);
    StepSeconds(1.5f);
    EXPECT_TRUE(Copies("blast").empty());
    // Neither train may be reported as having arrived.
    EXPECT_EQ(TimesPlayed("TrainIn"), 0);
}

}
}
