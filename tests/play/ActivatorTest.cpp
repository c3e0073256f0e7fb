// Each kind of special object, triggered by the real mechanics.
#include "game_state/GameCaches.h"
#include "game_state/actions/DeleteLevelObjectAction.h"
#include "game_state/actions/SetRailsAction.h"
#include "game_state/rules/RailsUtils.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/animation/ClipPlayer.h"
#include "scene/canvas/ActivityIconVC.h"
#include "simulation/trains/TrainsUpdater.h"
#include "support/app/RunningLevelTest.h"

namespace Branwick {
namespace {

constexpr Vec3 Middle{26, 0, 26};
// The cells from 23 to 29 in both directions, one level down. It ends in a newline so that a
// test's own source can follow directly.
const std::string Hollow = "ground -1 rect 23,23 29,29\n";

// In the level sources, the numbers after "mechanic Activators" are the seconds at which objects
// marked special:1, special:2 and so on go off. The tests run the clock to moments before and
// after these.
class ActivatorTest : public RunningLevelTest {
protected:
    static float HeightOf(const std::string& id) { return Shown(id).Position().y; }
    static int LevelAt(Vector2I corner) {
        return TerrainModelUtils::GetLevel(Game::Model().TerrainModel, corner.X, corner.Y);
    }
    static bool IsFlooded(Vector2I cell) { return GameCaches::Floooded[IndexOf(cell)]; }
    static void Lay(Vector2I cell, DirectionMask mask = RailsUtils::Straight(Direction::N)) {
        Send(SetRailsAction{.Rails = {{cell.X, cell.Y, mask}}});
    }
};

// The flood goes off at second 21 and, by its args, rises 2 in 3 seconds: 1 by 22.5, halfway, and
// 2 by 24.2. The track in the hollow survives the first half and goes once the water covers it.
TEST_F(ActivatorTest, AFloodIsAnnouncedStartsBelowTheLandAndWashesTrackAway) {
    Play(Hollow + R"(mechanic Activators 1;21
        place flood_warning 26,26 special:1 as:warning
        place flood_16 18,18 level:0 special:2 args:2;3 as:water)");
    int warnings = 0;
    const Subscription warned = ActivityIconVC::ActivitySoCloseHandler.Subscribe([&] { ++warnings; });
    const float low = HeightOf("water");
    EXPECT_FALSE(Shown("warning").Get<MeshRenderer>().IsEnabled());
    EXPECT_FALSE(IsFlooded({26, 26}));
    Lay({26, 26});

    RunUntil(10.5f);
    EXPECT_EQ(warnings, 0);
    RunUntil(22.5f);
    EXPECT_EQ(warnings, 1);
    EXPECT_NEAR(HeightOf("water"), low + 1, 0.05f);
    EXPECT_TRUE(HasTrack({26, 26}));
    RunUntil(24.2f);
    EXPECT_FLOAT_EQ(HeightOf("water"), low + 2);
    EXPECT_TRUE(IsFlooded({26, 26}));
    EXPECT_FALSE(HasTrack({26, 26}));
    CloseUp("activator_flood", Middle, 28);
}

// The first bad argument ends the reading, and from there on the template's values stand: 3;nan
// rises 3 in 12 seconds, while 1,5;2 rises 1 in 12, its valid 2 unread. A duration of zero or less
// makes the whole change at once.
TEST_F(ActivatorTest, ArgumentsAreReadUpToTheFirstBadOneAndNoDurationIsAJump) {
    struct Case {
        const char* Arguments;
        float Rise, Seconds;
    };
    // The template's own are 1 and 12.
    for (const auto& [arguments, rise, seconds] :
         {Case{"1.5;0", 1.5f, 0}, {"-2;-3", -2, 0}, {"3;nan", 3, 12}, {"1,5;2", 1, 12}, {"inf;2", 1, 12}}) {
        SCOPED_TRACE(arguments);
        Play(fmt::format("mechanic Activators 1\nplace flood_8 22,22 special:1 as:water args:{}", arguments));
        const float start = HeightOf("water");
        // Water that rises starts that far below its place and ends there; water that falls starts
        // at its place.
        EXPECT_FLOAT_EQ(start, std::min(-rise, 0.f));
        RunUntil(4);
        // Three seconds have passed since the trigger at second 1. For 3;nan that is a quarter of
        // 12, so the water stands at -3 + 0.75 = -2.25.
        EXPECT_NEAR(HeightOf("water"), start + rise * (seconds > 0 ? 3 / seconds : 1), 0.02f);
    }
}

TEST_F(ActivatorTest, ADamDrainsAndRefillsInItsOwnTime) {
    Play(R"(ground -3 rect 22,18 30,34
        mechanic Dam 2;1;2;6
        place dam 22,28 level:0 special:2
        place tide_16 18,14 level:-1 special:2 args:-1.5 as:water)");
    // Checked before any time has run: the cut starts out under water.
    EXPECT_TRUE(IsFlooded({26, 22}));
    RunUntil(4.2f);
    EXPECT_FALSE(IsFlooded({26, 22}));
    CloseUp("activator_dam", Middle, 28);
    RunUntil(8.2f);
    EXPECT_TRUE(IsFlooded({26, 22}));
}

TEST_F(ActivatorTest, FogSlowsTheHollowUntilEveryBankOverItHasLifted) {
    Play(Hollow + R"(mechanic Activators 1;11
        place fog_12 20,20 level:0 special:1 as:fog
        place fog_12 20,20 level:0 special:2
        track 18,26 34,26
        scatter pine .15 rect 20,20 32,32)");
    // SlowedCells holds a cell once for each bank over it, so a bank that lifts must take away
    // only its own entry. At second 31 the first bank has sunk to -3, and the second still slows
    // the hollow.
    const auto banksOver = [](Vector2I cell) { return std::ranges::count(TrainsUpdater::SlowedCells, cell); };
    RunUntil(6);
    EXPECT_EQ(banksOver({26, 26}), 1);
    EXPECT_EQ(banksOver({20, 20}), 0);
    EXPECT_NEAR(HeightOf("fog"), 0, 1e-4);
    CloseUp("activator_fog", Middle, 28);
    RunUntil(31);
    EXPECT_EQ(banksOver({26, 26}), 1);
    EXPECT_NEAR(HeightOf("fog"), -3, 1e-4);
    RunUntil(37);
    EXPECT_EQ(banksOver({26, 26}), 0);
    RunUntil(52);
    EXPECT_EQ(banksOver({26, 26}), 1);
}

// The track crosses the plot of the tower, whose cells count as buildable until it stands, by
// second 5.2; then they are blocked and the track on them is gone. The block marked special:2 is
// due at 90, after the run has ended.
TEST_F(ActivatorTest, AHiddenTowerLetsTrackCrossItsPlotUntilItHasRisen) {
    Play(R"(mechanic Activators 1;90
        place hidden_tower 26,26 special:1 as:tower
        place hidden_block 22,22 special:1
        place hidden_block 28,29 special:2
        track 26,20 26,32)");
    EXPECT_FALSE(GameCaches::IsNotBuildable(IndexOf({27, 27})));
    RunUntil(4.5f);
    EXPECT_TRUE(HasTrack({26, 26}));
    RunUntil(5.2f);
    EXPECT_NEAR(HeightOf("tower"), 0, 1e-4);
    EXPECT_FALSE(HasTrack({26, 26}));
    EXPECT_TRUE(GameCaches::IsNotBuildable(IndexOf({27, 27})));
    CloseUp("activator_hidden", Middle, 24);
}

// Four quests meet three clips, so the fourth completion shows that the last clip is repeated.
TEST_F(ActivatorTest, ASequencePlaysItsNextClipForEachCompletedQuestAndThenRepeatsTheLast) {
    Play(R"(mechanic QuestCompletions 9
        place city_1 18,20 special:9 as:mayor wants:Logs*1,Coal*1,Sand*1,Oil*1
        place monument 25,25 special:1 as:monument)");
    const auto& animation = Shown("monument").Get<ClipPlayer>();
    EXPECT_FALSE(animation.IsPlaying());
    for (const char* clip : {"first", "second", "third", "third"}) {
        {
            // The inner braces end the window before Step runs, so the change to the model is
            // finished when the game reacts to it.
            const UpdateWindow window(Game::Model());
            Game::Model().LevelObjectsModel.Cities["mayor"].Quests.RemoveAt(0);
        }
        Step(3);
        EXPECT_TRUE(animation.IsPlaying());
        EXPECT_EQ(animation.Clip()->Name, clip);
        EXPECT_FALSE(Game::Model().LevelObjectsModel.Objects["monument"].SpecialObjectTriggered.V());
        StepSeconds(2.1f);
    }
    CloseUp("activator_monument", Middle, 24);
}

TEST_F(ActivatorTest, TeslaCoilsSparkWhileLightningStrikesTheTrack) {
    Play(R"(mechanic TeslaCoils 20
        place tesla_coil 22,26 special:1 as:coil
        place lightning 0,0 special:2 as:bolt
        track 26,24 26,28)");
    const auto& coil = Shown("coil").Get<ClipPlayer>();
    EXPECT_FALSE(coil.IsPlaying());
    RunUntil(26.33f);
    EXPECT_TRUE(coil.IsPlaying());
    ASSERT_EQ(Copies("crater").size(), 1u);
    // The bolt was placed at 0,0, far from the track, so finding it at the crater shows that it
    // moved to where it struck.
    EXPECT_LT(glm::distance(Copies("crater")[0]->Position(), Shown("bolt").Position()), 0.5f);
    CloseUp("activator_lightning", Middle, 24);
    RunUntil(35);
    EXPECT_FALSE(coil.IsPlaying());
}

TEST_F(ActivatorTest, AMeteoriteShowerThrowsOnlyTheJunctionsInItsHollow) {
    Play(Hollow + R"(mechanic Activators 1
        place meteor_field_12 20,20 level:-0.4 special:1
        place meteorite 24,27 as:rock
        place meteorite 28,24)");
    const DirectionMask junction = RailsUtils::Straight(Direction::N) | Direction::SE;
    Lay({26, 26}, junction);
    Lay({20, 20}, junction);
    const auto& arrows = Game::Model().RailsModel.ArrowDirection;
    // One value serves for both junctions, since they are laid alike and start with the same
    // arrow.
    const bool before = arrows[IndexOf({26, 26})];
    RunUntil(1.8f);
    EXPECT_NE(arrows[IndexOf({26, 26})], before);
    CloseUp("activator_meteorites_falling", Middle, 28);
    RunUntil(4);
    EXPECT_EQ(Shown("rock").Get<ClipPlayer>().Clip()->Name, "loop");
    CloseUp("activator_meteorites", Middle, 28);

    RunUntil(22);
    // Each throw plays the sound once and flips the arrow, so 3 throws leave it opposite to where
    // it began and 4 leave it as it was.
    const int thrown = TimesPlayed("JunctionSwitch");
    EXPECT_GE(thrown, 3);
    EXPECT_EQ(arrows[IndexOf({26, 26})], before != (thrown % 2 == 1));
    EXPECT_EQ(arrows[IndexOf({20, 20})], before);
    RunUntil(60);
    EXPECT_EQ(TimesPlayed("JunctionSwitch"), thrown);
    RunUntil(67);
    EXPECT_GT(TimesPlayed("JunctionSwitch"), thrown);
}

// The track runs from outside into the hollow, so it shows both outcomes: 25,25 is wrecked and
// 25,19 kept. The oak at 27,27 is in the hollow too, but its special number spares it.
TEST_F(ActivatorTest, AnEruptionWrecksItsBasinButSparesSpecialObjects) {
    Play(Hollow + R"(mechanic Activators 1
        place eruption 26,26 special:1
        place volcano 19,30 special:1
        place oak 24,24 as:inside
        place oak 27,27 special:7 as:special
        place oak 20,20 as:outside
        track 25,18 25,28)");
    RunUntil(1.7f);
    CloseUp("activator_eruption", Middle, 36);
    RunUntil(5);
    EXPECT_FALSE(Exists("inside"));
    EXPECT_TRUE(Exists("special") && Exists("outside"));
    EXPECT_FALSE(HasTrack({25, 25}));
    EXPECT_TRUE(HasTrack({25, 19}));
    EXPECT_TRUE(GameCaches::IsNotBuildable(IndexOf({25, 25})));
    EXPECT_TRUE(Copies("eruptionBlast").empty());

    // One changed corner is enough, but along the whole row the surface level must agree with the
    // terrain, heaved or not.
    int heaved = 0;
    for (int x = 23; x <= 29; ++x) {
        heaved += LevelAt({x, 26}) != -1;
        EXPECT_EQ(TerrainModelUtils::GetSurfaceLevels(Game::Model().TerrainModel, Vector2I(x, 26)).X, LevelAt({x, 26}));
    }
    EXPECT_GT(heaved, 0);
    CloseUp("activator_erupted", Middle, 36);
}

// Without a hollow the flat ground is one region, so an object at 1,1 must reach the far corner at
// 47,47 and the track at 22,20, and stop at the border.
TEST_F(ActivatorTest, RegionsThatAreOpenToTheEdgeEndThere) {
    Play("mechanic Activators 1\nplace rising_land 1,1 special:1 args:2;0;1");
    RunUntil(1.2f);
    EXPECT_EQ(LevelAt({47, 47}), 2);
    Play("mechanic Activators 1\nplace eruption 1,1 special:1\ntrack 20,20 24,20");
    RunUntil(1.2f);
    EXPECT_FALSE(HasTrack({22, 20}));
}

TEST_F(ActivatorTest, LandRisesInStepsUnderWaterThatStaysAndPastAnObjectDemolishedMeanwhile) {
    Play(R"(ground -2 rect 23,23 29,29
        mechanic Activators 1
        place water_16 18,18 level:0 as:lake
        place rising_land 26,26 special:1 args:1;2;4
        place oak 24,24 as:felled
        place oak 27,25 as:oak)");
    const float surface = HeightOf("lake");
    EXPECT_TRUE(IsFlooded({26, 26}));
    float time = 1.2f;
    // The land starts at -2. The looks come at 1.2, 1.7, 2.2 and 2.7 seconds; it has climbed one
    // level more at each of the first three and stands still at the fourth.
    for (const int level : {-1, 0, 1, 1}) {
        RunUntil(std::exchange(time, time + 0.5f));
        EXPECT_EQ(LevelAt({26, 26}), level);
        EXPECT_FLOAT_EQ(HeightOf("oak"), static_cast<float>(level) / 2);
        EXPECT_NEAR(HeightOf("lake"), surface, 1e-4);
        // Sent on every pass: the first removes the oak while the land is still rising, and the
        // later ones name an object that is already gone.
        Send(DeleteLevelObjectAction{.RuntimeId = "felled"});
    }
    RunUntil(3.5f);
    EXPECT_FALSE(IsFlooded({26, 26}));
    CloseUp("activator_rising_land", Middle, 28);
}

// The bridge of 6 at 23,26 spans x from 23 to 28, with approaches at 22 and 29. The one of 8 at
// 0,2 spans 0 to 7; an approach at -1 would be off the map, so only 8,2 is checked.
TEST_F(ActivatorTest, ADrawbridgeLaysItsApproachesAndThenComesAndGoes) {
    Play(R"(ground -2 rect 25,10 27,40
        place water_32 10,10 level:0
        mechanic Activators 1
        place drawbridge_6 23,26 level:0 special:1
        place drawbridge_8 0,2 special:1)");
    const auto isSpanned = [] { return !Game::Model().RailsModel.Bridges[IndexOf({26, 26})].IsEmpty(); };
    EXPECT_TRUE(HasTrack({22, 26}) && HasTrack({29, 26}) && HasTrack({8, 2}));
    EXPECT_FALSE(isSpanned());
    CloseUp("activator_drawbridge_lifted", Middle, 16);
    RunUntil(20.5f);
    EXPECT_TRUE(isSpanned());
    CloseUp("activator_drawbridge", Middle, 16);
    RunUntil(21.5f);
    EXPECT_FALSE(isSpanned());
    EXPECT_FALSE(Game::Model().RailsModel.Undeletable[IndexOf({22, 26})].IsEmpty());
    RunUntil(41.5f);
    EXPECT_TRUE(isSpanned());
}

// In play the tower starts hidden and a drawbridge lays its approaches at once; here the tower
// stands at full height and 19,30 stays bare.
TEST_F(ActivatorTest, TheEditorShowsEverythingWhereItWasPlaced) {
    StartLevel({.IsEditor = true, .SavedLevel = LevelFromSource(R"(size 48
        place hidden_tower 20,20 as:tower
        place buried_station 26,26 as:station
        place eruption 24,20 as:eruption
        place drawbridge_6 20,30)")});
    Step(3);
    EXPECT_EQ(HeightOf("tower"), 0);
    EXPECT_EQ(HeightOf("station"), 0);
    EXPECT_TRUE(Shown("eruption").Get<MeshRenderer>().IsEnabled());
    EXPECT_FALSE(HasTrack({19, 30}));
}

}
}
