// The commands that shape and paint the ground.
#include <algorithm>

#include "game_state/rules/TerrainModelUtils.h"
#include "level_packer/LevelBuilder.h"
#include "level_packer/Region.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "scene/terrain/TerrainAtlas.h"

namespace Branwick {
namespace {

// In cells, measured inwards from the edge of the region.
constexpr float HillFadeWidth = 3;

Vec2 MiddleOf(Vector2I cell) {
    return Vec2(cell.X, cell.Y) + 0.5f;
}

template <class Change>
void ChangeLevels(TerrainModel& terrain, Change change) {
    // Runs up to and including the height and width, as there is one more row and column of
    // vertices than of cells.
    for (int y = 0; y <= terrain.Height.V(); ++y) {
        for (int x = 0; x <= terrain.Width.V(); ++x) {
            const int vertex = TerrainModelUtils::GetVertexIndex(terrain, x, y);
            terrain.Levels.SetAt(vertex, change(Vec2(x, y), terrain.Levels[vertex]));
        }
    }
}

}

void LevelBuilder::ShapeGround(Line& line) {
    const int level = line.Int();
    const Region region(line, _random.Bits());
    LevelTo(level, line.NumberOption("slope").value_or(1), [&](const Vec2& point) { return region.DistanceTo(point); });
}

// Round the region the ground gives way only as far as the slope needs.
void LevelBuilder::LevelTo(int level, float cellsPerLevel, const std::function<float(const Vec2&)>& distanceTo) {
    ChangeLevels(_model->TerrainModel, [&](const Vec2& vertex, int old) {
        // Inside the region the distance is not positive, so the leeway is 0 and the vertex gets
        // exactly the level. Outside, with level 2, an old 6 and one cell per level, a vertex 3
        // cells away has leeway 3 and comes down to 5; from 4 cells on it keeps its 6.
        const int leeway = std::clamp(CeilToInt(distanceTo(vertex) / cellsPerLevel), 0, std::abs(old - level));
        return std::clamp(old, level - leeway, level + leeway);
    });
}

void LevelBuilder::AddHills(Line& line) {
    const float height = line.Number();
    const float wavelength = line.Number();
    // The noise and the region draw in separate statements, which fixes which gets which seed.
    const std::uint64_t seed = _random.Bits();
    const Region region(line, _random.Bits());
    ChangeLevels(_model->TerrainModel, [&](const Vec2& vertex, int old) {
        // Distances are negative inside the region: 0 at the edge, a half at 1.5 cells in, and
        // full height from 3 cells in.
        const float fade = Clamp01(-region.DistanceTo(vertex) / HillFadeWidth);
        // Noise from -1 to 1 becomes a share from 0 to 1, so a positive height only raises the
        // ground. Height 4, fade 0.5 and noise 0 add 1.
        return old + RoundToInt(height * fade * (Noise(vertex / wavelength, seed) + 1) / 2);
    });
}

void LevelBuilder::Paint(Line& line) {
    const int tile = TileNamed(line.Word(), line);
    // The cells are all chosen before the first is painted, so painting cannot affect its own "on"
    // filter.
    for (const Vector2I cell : SelectCells(line))
        _model->TerrainModel.TextureIndices.SetAt(IndexOf(cell), tile);
}

std::vector<Vector2I> LevelBuilder::SelectCells(Line& line) {
    std::vector<std::function<bool(Vector2I)>> tests;
    // "above" looks at the highest corner and "below" at the lowest, so a slope from 1 to 3 passes
    // both above:2 and below:2.
    if (const auto level = line.IntOption("above"))
        tests.emplace_back([=, this](Vector2I cell) { return LevelRange(cell).second > *level; });
    if (const auto level = line.IntOption("below"))
        tests.emplace_back([=, this](Vector2I cell) { return LevelRange(cell).first < *level; });
    if (const auto drop = line.IntOption("steep"))
        tests.emplace_back(
            [=, this](Vector2I cell) { return LevelRange(cell).second - LevelRange(cell).first >= *drop; });
    // Taken before the region is read, or the word would still be among those handed to it.
    if (line.Flag("flat"))
        tests.emplace_back([this](Vector2I cell) { return LevelRange(cell).first == LevelRange(cell).second; });
    if (const auto names = line.Option("on")) {
        std::set<int> tiles;
        for (const std::string& name : Split(*names, ','))
            tiles.insert(TileNamed(name, line));
        tests.emplace_back([tiles, this](Vector2I cell) {
            return tiles.contains(_model->TerrainModel.TextureIndices[IndexOf(cell)]);
        });
    }
    if (const auto patches = line.Option("patches")) {
        const Vec2 shareAndSize = line.AsPoint(*patches);
        // The point is share,size. A share of 0.5 keeps noise below 0, and 0.8 keeps noise below
        // 0.45. The seed is drawn once, on capture, so the cells share one pattern.
        tests.emplace_back([=, seed = _random.Bits()](Vector2I cell) {
            return Noise(MiddleOf(cell) / shareAndSize.y, seed) < 1.5f * (shareAndSize.x - 0.5f);
        });
    }
    const Region region(line, _random.Bits());

    std::vector<Vector2I> cells;
    // Goes row by row, the order of IndexOf. Scatter draws random numbers along this list, so
    // another order would give another level.
    for (int index = 0; index < Size() * Size(); ++index) {
        const Vector2I cell{index % Size(), index / Size()};
        if (region.DistanceTo(MiddleOf(cell)) <= 0 &&
            std::ranges::all_of(tests, [&](const auto& test) { return test(cell); }))
            cells.push_back(cell);
    }
    return cells;
}

std::pair<int, int> LevelBuilder::LevelRange(Vector2I cell) const {
    const auto corner = [&](int east, int north) {
        return TerrainModelUtils::GetLevel(_model->TerrainModel, cell.X + east, cell.Y + north);
    };
    return std::minmax({corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)});
}

int LevelBuilder::TileNamed(const std::string& name, const Line& line) const {
    if (const auto tile = TerrainAtlas::Instance().IndexOf(name))
        return *tile;
    line.Fail("there is no such ground: " + name);
}

bool LevelBuilder::IsInView(Vector2I cell) const {
    return TerrainModelUtils::IsCellValid(_model->TerrainModel, cell) &&
           !HeadView::IsOutside(_view.SafeArea, Vec2(cell.X, cell.Y));
}

}
