#include "game_state/GameCaches.h"
#include "game_state/rules/RailsUtils.h"
#include "scene/level/Game.h"
#include "scene/runtime/GameRuntime.h"
#include "support/app/GameTest.h"
#include "support/app/Meadow.h"

namespace Branwick {
namespace {

using namespace RailsUtils;

class HighlightGridsTest : public GameTest {
protected:
    static constexpr Vector2I Gentle{40, 40};  // corners 0, 1, 1, 0
    static constexpr Vector2I Steep{44, 36};   // corners 0, 2, 1, 1
    static constexpr Vector2I Track{30, 30};
    static constexpr Vector2I Tree{34, 34};
    static constexpr Vector2I Rock{36, 34};
    static constexpr Vector2I Bare{44, 34};

    HighlightGridsTest() {
        Level.Raise({Gentle.X + 1, Gentle.Y}, {Gentle.X + 1, Gentle.Y}, 1);
        Level.Raise({Gentle.X, Gentle.Y + 1}, {Gentle.X, Gentle.Y + 1}, 1);
        Level.Raise({Steep.X + 1, Steep.Y}, {Steep.X + 1, Steep.Y}, 2);
        Level.Raise({Steep.X, Steep.Y + 1}, {Steep.X + 1, Steep.Y + 1}, 1);
        Level.Track(Track, Direction_E_W);
        Level.Place("tree", "oak", Tree, 0);
        Level.Place("rock", "boulder", Rock, 0);
        const UpdateWindow window(Level.Model());
        Level.Model().LevelObjectsModel.Objects["rock"].IsPermanent.SetV(true);
    }

    static CellHilight At(Vector2I cell) {
        return Game::Runtime().RailsRuntime.CellHilights.at(
            TerrainModelUtils::GetCellIndex(Game::Model().TerrainModel, cell));
    }

    Meadow Level;
};

TEST_F(HighlightGridsTest, TheBuildingGridShowsWhereTrackCanStartAndWhatIsInTheWay) {
    StartLevel(Level.Model());
    int notices = 0;
    const Subscription counting = Game::Runtime().RailsRuntime.Changed.Subscribe([&] { ++notices; });

    const struct {
        bool ExcludeRails;
        CellHilight Track;
    } cases[] = {{false, CellHilight::CanBuildRails}, {true, CellHilight::Available}};
    for (const auto& test : cases) {
        RailsRuntime::ShowBuildingGrid(test.ExcludeRails);
        EXPECT_EQ(At(Track), test.Track);
        EXPECT_EQ(At(Gentle), CellHilight::Available);
        EXPECT_EQ(At(Steep), CellHilight::None);
        EXPECT_EQ(At(Tree), CellHilight::Deletable);
        EXPECT_EQ(At(Rock), CellHilight::None);
        EXPECT_EQ(At(Bare), CellHilight::Available);
    }
    EXPECT_EQ(notices, 2);
}

TEST_F(HighlightGridsTest, TheDestroyGridShowsWhatCanBeRemovedForMoneyOrARefund) {
    StartLevel(Level.Model());
    RailsRuntime::ShowBuildingGrid(false);
    RailsRuntime::ShowDestroyGrid();
    EXPECT_EQ(At(Track), CellHilight::RefundRails);
    EXPECT_EQ(At(Tree), CellHilight::Deletable);
    EXPECT_EQ(At(Rock), CellHilight::None);
    EXPECT_EQ(At(Bare), CellHilight::None);
}

// A terrain resized in the editor leaves the grid of the old size until the caches catch up.
TEST_F(HighlightGridsTest, ABuildingGridOfAnotherSizeThanTheCachesIsLeftAlone) {
    StartLevel(Level.Model());
    RailsRuntime::ClearHighlights(true, CellHilight::CantDestroy);
    GameCaches::InitCells(10, 10);
    int notices = 0;
    const Subscription counting = Game::Runtime().RailsRuntime.Changed.Subscribe([&] { ++notices; });
    RailsRuntime::ShowBuildingGrid(false);
    EXPECT_EQ(At(Bare), CellHilight::CantDestroy);
    EXPECT_EQ(notices, 0);
}

}
}
