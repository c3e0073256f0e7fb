#pragma once

#include "platform/core/Math.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Branwick {

/// Marks, on a coarse grid, the parts of the screen that some boxes cover, so that a costly pass can leave out the
/// rest.
class ScreenPatches {
public:
    /// `toClip` takes positions relative to `eye`.
    ScreenPatches(const Mat4& toClip, const Vec3& eye) : _toClip(toClip), _eye(eye) {}

    void Cover(const Bounds& box);
    /// In clip space, without overlaps.
    std::vector<Vec2> Triangles() const;

private:
    /// Cells of 10 by 10 pixels on a screen of 1280 by 720: finer cells cost more to mark than they spare.
    static constexpr int Words = 2;
    static constexpr int Columns = 64 * Words;
    static constexpr int Rows = 72;

    Mat4 _toClip;
    Vec3 _eye;
    /// One bit per column.
    std::array<std::array<std::uint64_t, Words>, Rows> _rows{};
};

}  // namespace Branwick
