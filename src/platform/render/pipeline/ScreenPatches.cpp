#include "platform/render/pipeline/ScreenPatches.h"

#include <algorithm>
#include <bit>

namespace Branwick {

void ScreenPatches::Cover(const Bounds& box) {
    Rect area{Vec2(1), Vec2(-1)};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point = glm::mix(box.Min, box.Max, glm::bvec3(corner & 1, corner & 2, corner & 4));
        const Vec4 clip = _toClip * Vec4(point - _eye, 1);
        if (clip.w <= 0) {
            for (auto& row : _rows)
                row.fill(~std::uint64_t{0});
            return;
        }
        area = {glm::min(area.Min, Vec2(clip) / clip.w), glm::max(area.Max, Vec2(clip) / clip.w)};
    }

    const auto cellAt = [](const Vec2& clip) {
        return glm::ivec2(glm::clamp((clip * 0.5f + 0.5f) * Vec2(Columns, Rows), Vec2(0), Vec2(Columns - 1, Rows - 1)));
    };
    const glm::ivec2 first = cellAt(area.Min);
    const glm::ivec2 last = cellAt(area.Max);
    for (int word = 0; word < Words; ++word) {
        const int from = std::max(first.x - 64 * word, 0), to = std::min(last.x - 64 * word, 63);
        if (from > to)
            continue;
        const std::uint64_t columns = (~std::uint64_t{0} << from) & (~std::uint64_t{0} >> (63 - to));
        for (int row = first.y; row <= last.y; ++row)
            _rows[row][word] |= columns;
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
