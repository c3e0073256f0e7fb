// The campaign's levels with a bridge, a tunnel or a slope, won with the pointer: every stroke is dragged and every
// ramp tapped through the game's input, a little off the middles of the cells, as a player's hand would.
#include <cstdlib>

#include "campaign/player/Hand.h"
#include "campaign/player/Playthrough.h"
#include "game_state/GameCaches.h"
#include "game_state/model/BWModel.h"
#include "game_state/rules/TerrainModelUtils.h"
#include "platform/io/Files.h"
#include "scene/camera/CameraVC.h"
#include "scene/level/Game.h"
#include "support/app/CampaignLevels.h"
#include "support/app/GameTest.h"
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

INSTANTIATE_TEST_SUITE_P(Levels, LooseDragsTest, testing::ValuesIn(CampaignLevel::All()),
                         [](const auto& level) { return level.param.Name(); });

}
}
