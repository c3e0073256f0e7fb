// The campaign's levels with a bridge, a tunnel or a slope, won with the pointer: every stroke is dragged and every
// ramp tapped through the game's input, a little off the middles of the cells, as a player's hand would.
#include <cstdlib>

#include "campaign/player/Builder.h"
#include "campaign/player/Hand.h"
#include "campaign/player/Playthrough.h"
#include "campaign/player/Survey.h"
#include "game_state/GameCaches.h"
#include "game_state/model/BWModel.h"
#include "game_state/rules/RailsUtils.h"
#include "game_state/rules/TerrainModelUtils.h"
#include "platform/io/Files.h"
#include "scene/camera/CameraVC.h"
#include "scene/level/Game.h"
#include "scene/runtime/GameRuntime.h"
#include "support/Player.h"
#include "support/app/CampaignLevels.h"
#include "support/app/GameTest.h"
#include "track_input/painter/BridgePainter.h"
#include "track_input/painter/RailsController.h"
#include "track_input/painter/RailsPainter.h"

namespace Branwick {
namespace {

/// Any seed plays; LOOSE_SEED tries another.
unsigned Seed() {
    const char* seed = std::getenv("LOOSE_SEED");
    return seed ? static_cast<unsigned>(std::strtoul(seed, nullptr, 10)) : 20'261'229;
}

bool HasSpanOrSlope() {
    const GeneralModel& general = Game::Model().GeneralModel;
    if ((!general.BridgesProhibited.V() && !GameCaches::BridgeStartCellIndices.empty()) ||
        (!general.TunnelsProhibited.V() && !GameCaches::TunnelStartCellIndices.empty()))
        return true;
    const TerrainModel& terrain = Game::Model().TerrainModel;
    for (int y = 0; y < terrain.Height.V(); ++y)
        for (int x = 0; x < terrain.Width.V(); ++x) {
            const Vector4I levels = TerrainModelUtils::GetSurfaceLevels(terrain, {x, y});
            const bool slopes = TerrainModelUtils::HighestCorner(levels) - TerrainModelUtils::LowestCorner(levels) == 1;
            if (slopes && !GameCaches::IsNotBuildable(TerrainModelUtils::GetCellIndex(terrain, x, y)) &&
                !CameraVC::IsCellOutsideSafeArea({x, y}, true))
                return true;
        }
    return false;
}

class LooseDragsTest : public GameTest, public testing::WithParamInterface<CampaignLevel> {
protected:
    void TearDown() override {
        Hand::Use(std::nullopt);
        GameTest::TearDown();
    }
};

TEST_P(LooseDragsTest, IsWonByDragsThatMissTheMiddlesOfTheCells) {
    StartLevel({.Level = GetParam().Bytes()});
    if (!HasSpanOrSlope())
        GTEST_SKIP() << "no bridge, tunnel or slope";
    Hand::Use(Seed() + static_cast<unsigned>(GetParam().Index));
    const Playthrough run = Playthrough::Of(Files::ReadText(GetParam().Solution()), GetParam().Solution().filename());
    // The solutions are timed and costed for their exact cells; a hand draws other shapes, dearer or cheaper, so its
    // stars and challenges may differ.
    EXPECT_TRUE(Game::Model().GeneralModel.Won.V()) << run.Diary << run.Figures << run.Faults;
    std::fputs((Hand::Tally() + run.Figures + run.Faults).c_str(), stdout);
}

class OwnWayTest : public GameTest {
protected:
    /// Every branch of every junction runs on into track: a train sent either way stays on the rails.
    static void ExpectNoJunctionLeadsOffTheTrack() {
        const TerrainModel& terrain = Game::Model().TerrainModel;
        for (int y = 0; y < terrain.Height.V(); ++y)
            for (int x = 0; x < terrain.Width.V(); ++x)
                if (const DirectionMask track = Survey::TrackOf({x, y}); RailsUtils::IsValidPair(track))
                    for (const Direction& side : Direction::All)
                        if (track.Contains(side)) {
                            EXPECT_FALSE(Survey::TrackOf(Vector2I(x, y) + side.Delta()).IsEmpty())
                                << "the junction at " << x << "," << y << " leads off the track";
                        }
    }

    void TearDown() override {
        Hand::Use(std::nullopt);
        GameTest::TearDown();
    }
};

// A player leads track up the mountain from home along no plan's cells: at an angle to the foot of the first ramp and
// then up it, in one drag, or in two with a stop on the ramp's corner, where no stroke could go on. Either way the ramp
// is climbed, and a hand wins the level from there.
TEST_F(OwnWayTest, TrackLedAtAnAngleToTheFootOfARampClimbsIt) {
    using Drags = std::vector<std::vector<Vec2>>;
    const std::vector<Vec2> toTheCorner{{23.5f, 15.5f}, {26, 16},       {28, 16.5f},
                                        {30, 17},       {31.5f, 17.5f}, {32.5f, 18.5f}};
    for (const auto& [name, drags] :
         {std::pair<const char*, Drags>{
              "in one drag",
              {{{23.5f, 15.5f}, {26, 16}, {28, 17}, {30, 17.5f}, {32, 18.3f}, {33.5f, 19.5f}, {33.5f, 20.5f}}}},
          std::pair<const char*, Drags>{
              "in two", {toTheCorner, {{31.7f, 17.5f}, {32.5f, 18}, {33.5f, 19.5f}, {33.5f, 20.5f}, {33.5f, 21.5f}}}},
          // Past the top of the ramp, and then from there back along the terrace towards the next ramp: the second
          // stroke used to branch off where the first one stopped, in a junction set towards nothing.
          std::pair<const char*, Drags>{"on past the top and back",
                                        {{{23.5f, 15.5f},
                                          {26, 16},
                                          {28, 17},
                                          {30, 17.5f},
                                          {32, 18.3f},
                                          {33.5f, 19.5f},
                                          {33.5f, 20.5f},
                                          {34.5f, 21.5f}},
                                         {{34.5f, 21.5f},
                                          {33, 21.8f},
                                          {31, 22.3f},
                                          {29, 23},
                                          {27.5f, 23.5f},
                                          {26.5f, 24.2f},
                                          {26.5f, 25.5f},
                                          {26.5f, 26.5f}}}}}) {
        SCOPED_TRACE(name);
        const CampaignLevel level = CampaignLevel::Of("switchbacks");
        StartLevel({.Level = level.Bytes()});
        Player::Click("Modes/Rails");
        Step(2);
        for (const std::vector<Vec2>& drag : drags) {
            std::vector<Vec2> points;
            for (const Vec2& ground : drag)
                points.push_back(ScreenPointOfGround(ground));
            Player::Drag(points, 2);
            Step(2);
            ASSERT_GE(RailsController::RailsPainter().Count(), 2)
                << "the drag from " << drag.front().x << "," << drag.front().y << " drew nothing";
            Player::Click("AcceptTrack");
            Step(2);
        }
        EXPECT_TRUE(!Survey::TrackOf({33, 20}).IsEmpty() || !Survey::TrackOf({34, 20}).IsEmpty())
            << "the track does not reach the top of the ramp";
        ExpectNoJunctionLeadsOffTheTrack();

        Hand::Use(Seed());
        const Playthrough run = Playthrough::Of(Files::ReadText(level.Solution()), level.Solution().filename());
        EXPECT_TRUE(Game::Model().GeneralModel.Won.V()) << run.Diary << run.Faults;
    }
}

// Among the islands a player lays the first bridge and then leads track to it from home along no plan's cells: up
// the island at an angle and round onto the bridge's lane, one cell inland from its ramp. A hand wins from there.
TEST_F(OwnWayTest, TrackLedItsOwnWayToABridgeCarriesTrains) {
    const CampaignLevel level = CampaignLevel::Of("archipelago");
    StartLevel({.Level = level.Bytes()});
    Player::Click("Modes/Bridge");
    Step(2);
    Player::ClickAt(ScreenPointOf({26, 23}));
    Step(2);
    ASSERT_GT(BridgePainter::Length(), 0);
    Player::Click("AcceptTrack");
    Step(2);
    ASSERT_FALSE(Survey::BridgeOf({27, 23}).IsEmpty());

    Player::Click("Modes/Rails");
    Step(2);
    std::vector<Vec2> points;
    for (const Vec2& ground :
         {Vec2(22.4f, 21.6f), Vec2(23.3f, 22.4f), Vec2(23.7f, 22.6f), Vec2(24.4f, 23.4f), Vec2(25.6f, 23.5f)})
        points.push_back(ScreenPointOfGround(ground));
    Player::Drag(points, 2);
    Step(2);
    const std::vector<Vector2I> path = RailsController::RailsPainter().Path();
    ASSERT_GE(path.size(), 2u);
    EXPECT_EQ(path.back(), Vector2I(25, 23));
    Player::Click("AcceptTrack");
    Step(2);
    EXPECT_TRUE(Survey::TrackOf({25, 23}).Contains(Direction::E)) << "the track does not lead onto the bridge";

    // The rest of the plan, without the bridge that stands already.
    std::string rest = Files::ReadText(level.Solution());
    const std::string built = "bridge 26,23\n";
    ASSERT_NE(rest.find(built), std::string::npos);
    rest.erase(rest.find(built), built.size());
    Hand::Use(Seed());
    const Playthrough run = Playthrough::Of(rest, level.Solution().filename());
    EXPECT_TRUE(Game::Model().GeneralModel.Won.V()) << run.Diary << run.Faults;
}

class RampToCampTest : public GameTest {};

// Across the river, a quick drag from the bridge's east ramp along the bank and then up or down to the logging camp
// meets the end of its track from the side. The stroke must turn into that end, not stop beside it: there the gap hides
// under the camera's angle, and the first train runs off.
TEST_F(RampToCampTest, AQuickDragThatMeetsTheTrackEndFromTheSideJoinsIt) {
    constexpr Vector2I CampEnd{35, 23};
    struct Case {
        int Row;
        Vec2 From, To;
    };
    for (const auto& [row, from, to] :
         {Case{29, {30.43f, 29.17f}, {35.60f, 23.68f}}, Case{30, {31.16f, 30.68f}, {35.06f, 23.36f}},
          Case{18, {30.75f, 18.33f}, {35.07f, 23.19f}}}) {
        SCOPED_TRACE(row);
        StartLevel({.Level = CampaignLevel::Of("across_the_river").Bytes()});
        ASSERT_EQ(Builder::Span({25, row}, false), "");
        // Along the bank first, then straight at the end, a frame for each point.
        const Vec2 corner(to.x, from.y);
        std::vector<Vec2> points;
        for (int i = 0; i <= 8; ++i)
            points.push_back(ScreenPointOfGround(i <= 4 ? from + (corner - from) * (i / 4.0f)
                                                        : corner + (to - corner) * ((i - 4) / 4.0f)));
        Player::Click("Modes/Rails");
        Step(2);
        Player::Drag(points, 1);
        Step(2);

        const RailsPainter& painter = RailsController::RailsPainter();
        ASSERT_GE(painter.Count(), 2);
        EXPECT_EQ(painter.Path().front(), Vector2I(31, row));
        EXPECT_EQ(painter.Path().back(), CampEnd);
        const int end = TerrainModelUtils::GetCellIndex(Game::Model().TerrainModel, CampEnd);
        EXPECT_TRUE(Game::Runtime().RailsRuntime.BuildingRails.at(end).Contains(Direction::E))
            << "the stroke crosses the camp's track instead of running into it";
    }
}

// The river's banks are ramps two cells deep. A span between the inner pair would lay its approach track on the outer,
// under water, where no stroke can join it; a tap there plans nothing, and a tap on the outer ramp plans the span.
TEST_F(RampToCampTest, ATapOnARampWhoseSpanWouldEndUnderWaterPlansNothing) {
    StartLevel({.Level = CampaignLevel::Of("across_the_river").Bytes()});
    Player::Click("Modes/Bridge");
    Step(2);
    for (const auto& [ramp, length] : {std::pair{Vector2I(26, 21), 0}, std::pair{Vector2I(25, 21), 8}}) {
        Player::ClickAt(ScreenPointOf(ramp));
        Step(2);
        EXPECT_EQ(BridgePainter::Length(), length) << ramp.ToString();
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, LooseDragsTest, testing::ValuesIn(CampaignLevel::All()),
                         [](const auto& level) { return level.param.Name(); });

}
}
