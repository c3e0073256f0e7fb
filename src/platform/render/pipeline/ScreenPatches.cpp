#include "platform/render/pipeline/ScreenPatches.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

namespace Branwick {
namespace {

/// Cells from the screen beyond which a point is taken to be anywhere.
constexpr float FarOffTheGrid = 1e6f;

/// A place on the grid. Plain, unlike the vectors, which would be cleared before use: the arrays of them below are
/// only partly written.
struct GridPoint {
    float x, y;
};

struct Span {
    float From, To;
};

float Cross(const GridPoint& origin, const GridPoint& a, const GridPoint& b) {
    return (a.x - origin.x) * (b.y - origin.y) - (a.y - origin.y) * (b.x - origin.x);
}

/// A number that sorts as the float does, for any but a negative zero and NaN, neither of which reaches here.
std::uint64_t OrderOf(float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    return bits & 0x80000000u ? ~bits : bits | 0x80000000u;
}

float FromOrder(std::uint32_t order) {
    return std::bit_cast<float>(order & 0x80000000u ? order & 0x7fffffffu : ~order);
}

/// The pairs to compare, and swap if they are out of order, that sort `MostPoints` keys whatever they are: a fixed
/// network takes no branches, which the points' order would make impossible to foresee.
constexpr auto SortingSteps = [] {
    constexpr std::size_t count = ScreenPatches::MostPoints;
    std::array<std::pair<std::uint8_t, std::uint8_t>, 63> steps{};
    std::size_t made = 0;
    // Batcher's merges of sorted runs, odd places with odd and even with even.
    for (std::size_t run = 1; run < count; run *= 2)
        for (std::size_t gap = run; gap >= 1; gap /= 2)
            for (std::size_t start = gap % run; start + gap < count; start += 2 * gap)
                for (std::size_t i = 0; i < gap && start + i + gap < count; ++i)
                    if ((start + i) / (2 * run) == (start + i + gap) / (2 * run))
                        steps.at(made++) = {static_cast<std::uint8_t>(start + i),
                                            static_cast<std::uint8_t>(start + i + gap)};
    return made == steps.size() ? steps : throw "the network does not fit";
}();

template <std::size_t... Step>
void SortKeys(std::array<std::uint64_t, ScreenPatches::MostPoints>& keys, std::index_sequence<Step...>) {
    // Spelt out, with the places known, so that the keys can be kept in registers.
    const auto order = [&](std::uint64_t& first, std::uint64_t& second) {
        const std::uint64_t a = first, b = second;
        first = a < b ? a : b;
        second = a < b ? b : a;
    };
    (order(keys[SortingSteps[Step].first], keys[SortingSteps[Step].second]), ...);
}

/// Sorts by x, then y, as the keys do, which hold both.
void SortPoints(std::span<GridPoint> points) {
    std::array<std::uint64_t, ScreenPatches::MostPoints> keys;
    for (std::size_t i = 0; i < keys.size(); ++i)
        keys[i] = i < points.size() ? OrderOf(points[i].x) << 32 | OrderOf(points[i].y) : ~std::uint64_t{0};
    SortKeys(keys, std::make_index_sequence<SortingSteps.size()>());
    for (std::size_t i = 0; i < points.size(); ++i)
        points[i] = {FromOrder(static_cast<std::uint32_t>(keys[i] >> 32)),
                     FromOrder(static_cast<std::uint32_t>(keys[i]))};
}

/// The corners of the convex hull of `points`, which it sorts, going round; one or two where they all lie on a line.
std::size_t ConvexHull(std::span<GridPoint> points, std::span<GridPoint> hull) {
    SortPoints(points);
    if (points.size() < 3) {
        std::ranges::copy(points, hull.begin());
        return points.size();
    }
    std::size_t count = 0;
    const auto chain = [&](auto first, auto last, std::size_t floor) {
        for (auto point = first; point != last; ++point) {
            while (count >= floor + 2 && Cross(hull[count - 2], hull[count - 1], *point) <= 0)
                --count;
            hull[count++] = *point;
        }
        --count;
    };
    chain(points.begin(), points.end(), 0);
    chain(points.rbegin(), points.rend(), count);
    return count;
}

/// The cell at a place on the grid, clamped to the `count` there are.
int RowOrColumn(float at, int count) {
    return static_cast<int>(std::clamp(at, 0.0f, static_cast<float>(count - 1)));
}

}  // namespace

void ScreenPatches::Cover(std::span<const Vec3> points) {
    std::array<Vec4, MostPoints> clip;
    const std::size_t count = std::min(points.size(), MostPoints);
    for (std::size_t i = 0; i < count; ++i)
        clip[i] = _toClip * Vec4(points[i] - _eye, 1);
    Cover(std::span(clip).first(count));
}

void ScreenPatches::Cover(std::span<const Vec4> clip) {
    std::array<GridPoint, MostPoints> onGrid;
    const std::size_t count = std::min(clip.size(), MostPoints);
    for (std::size_t i = 0; i < count; ++i) {
        const Vec4& point = clip[i];
        onGrid[i] = {(point.x / point.w * 0.5f + 0.5f) * Columns, (point.y / point.w * 0.5f + 0.5f) * Rows};
        // Behind the eye, or so near its plane that the hull could not be worked out.
        if (!(point.w > 0 && std::abs(onGrid[i].x) < FarOffTheGrid && std::abs(onGrid[i].y) < FarOffTheGrid)) {
            for (auto& row : _rows)
                row.fill(~std::uint64_t{0});
            return;
        }
    }
    std::array<GridPoint, 2 * MostPoints> hull;
    const std::size_t corners = ConvexHull(std::span(onGrid).first(count), hull);
    if (corners == 0)
        return;

    float top = hull[0].y, bottom = hull[0].y;
    for (std::size_t i = 1; i < corners; ++i) {
        top = std::min(top, hull[i].y);
        bottom = std::max(bottom, hull[i].y);
    }
    if (bottom < 0 || top >= Rows)
        return;
    const int firstRow = RowOrColumn(top, Rows), lastRow = RowOrColumn(bottom, Rows);
    std::array<Span, Rows> spans;
    std::fill(spans.begin() + firstRow, spans.begin() + lastRow + 1, Span{Columns, -1.0f});

    // Each edge widens the rows it passes through to as far as it reaches within them.
    for (std::size_t i = 0; i < corners; ++i) {
        const GridPoint& a = hull[i];
        const GridPoint& b = hull[i + 1 < corners ? i + 1 : 0];
        const float low = std::min(a.y, b.y), high = std::max(a.y, b.y);
        if (high < 0 || low >= Rows)
            continue;
        const int from = RowOrColumn(low, Rows), to = RowOrColumn(high, Rows);
        if (a.y == b.y) {
            spans[from] = {std::min({spans[from].From, a.x, b.x}), std::max({spans[from].To, a.x, b.x})};
            continue;
        }
        const float slope = (b.x - a.x) / (b.y - a.y);
        const auto at = [&](float y) { return a.x + (y - a.y) * slope; };
        // Where the edge leaves a row, it enters the next.
        float enters = at(std::max(low, static_cast<float>(from)));
        for (int row = from; row <= to; ++row) {
            const float leaves = at(std::min(high, static_cast<float>(row + 1)));
            spans[row] = {std::min({spans[row].From, enters, leaves}), std::max({spans[row].To, enters, leaves})};
            enters = leaves;
        }
    }
    for (int row = firstRow; row <= lastRow; ++row)
        MarkRow(row, spans[row].From, spans[row].To);
}

void ScreenPatches::MarkRow(int row, float fromColumn, float toColumn) {
    if (toColumn < 0 || fromColumn >= Columns || fromColumn > toColumn)
        return;
    const int first = RowOrColumn(fromColumn, Columns), last = RowOrColumn(toColumn, Columns);
    for (int word = 0; word < Words; ++word) {
        const int from = std::max(first - 64 * word, 0), to = std::min(last - 64 * word, 63);
        if (from <= to)
            _rows[row][word] |= (~std::uint64_t{0} << from) & (~std::uint64_t{0} >> (63 - to));
    }
}

std::vector<Vec2> ScreenPatches::Triangles() const {
    const auto toClip = [](int column, int row) { return Vec2(column, row) / Vec2(Columns, Rows) * 2.0f - 1.0f; };
    std::vector<Vec2> triangles;
    for (int row = 0; row < Rows; ++row) {
        for (int word = 0; word < Words; ++word) {
            // Adding the lowest set bit carries through its run, which the mask then drops.
            for (std::uint64_t left = _rows[row][word]; left != 0; left &= left + (left & -left)) {
                const int first = std::countr_zero(left);
                const Vec2 min = toClip(64 * word + first, row);
                const Vec2 max = toClip(64 * word + first + std::countr_one(left >> first), row + 1);
                triangles.insert(triangles.end(), {min, {min.x, max.y}, max, min, max, {max.x, min.y}});
            }
        }
    }
    return triangles;
}

}  // namespace Branwick
