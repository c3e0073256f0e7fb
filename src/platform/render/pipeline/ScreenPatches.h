#pragma once

#include "platform/core/Math.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Branwick {

/// Marks, on a coarse grid, the parts of the screen that some shapes cover, so that a costly pass can leave out the
/// rest.
class ScreenPatches {
public:
    /// `toClip` takes positions relative to `eye`.
    ScreenPatches(const Mat4& toClip, const Vec3& eye) : _toClip(toClip), _eye(eye) {}

    /// Marks every cell that the convex hull of the points covers on the screen, or all of them if a point lies behind
    /// the eye. Takes up to `MostPoints`.
    void Cover(std::span<const Vec3> points);
    /// The same for points already in clip space, for callers that can share the work of getting them there.
    void Cover(std::span<const Vec4> clip);
    /// In clip space, without overlaps.
    std::vector<Vec2> Triangles() const;

    static constexpr std::size_t MostPoints = 16;

private:
    /// Cells of 10 by 10 pixels on a screen of 1280 by 720: finer cells cost more to mark than they spare.
    static constexpr int Words = 2;
    static constexpr int Columns = 64 * Words;
    static constexpr int Rows = 72;

    void MarkRow(int row, float fromColumn, float toColumn);

    Mat4 _toClip;
    Vec3 _eye;
    /// One bit per column.
    std::array<std::array<std::uint64_t, Words>, Rows> _rows{};
};

}  // namespace Branwick
