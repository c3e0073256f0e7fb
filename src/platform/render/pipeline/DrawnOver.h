#pragma once

#include "platform/core/Math.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace Branwick {
class FlatBatch;

/// The cells of an image that were drawn over since it was last a copy of the scenery's picture, so that only those
/// need copying again.
class DrawnOver {
public:
    /// Nothing is drawn over an image of that size yet, but for the cells set aside, if it is the same size.
    void Restart(int width, int height);
    /// Unmarks the cells that lie wholly inside one of the areas, in pixels, until the next restart marks them again:
    /// what hides them now need not have them copied, but it may be gone in the next frame.
    void SetAside(std::span<const Rect> hidden);
    /// All of it may be.
    void MarkAll() { _all = true; }
    bool All() const { return _all; }
    /// From `min` up to `max`, in pixels, or in clip space with `inClip`.
    void Mark(Vec2 min, Vec2 max, bool inClip = false);
    /// Where the box may lie, or all of it if the box reaches behind the eye.
    void Mark(const Mat4& toClip, const Bounds& box);
    /// Where the batch's triangles fall: in the world with `inWorld`, or on the screen in pixels. All of it if one
    /// reaches behind the eye.
    void Mark(const FlatBatch& batch, const Mat4& toClip, bool inWorld);
    /// Marks what the other marks, which was restarted at the same size.
    void Include(const DrawnOver& other);
    /// Calls `copy` with the areas drawn over, in pixels, from `min` up to `max`.
    void ForEachArea(const std::function<void(glm::ivec2 min, glm::ivec2 max)>& copy) const;

private:
    /// Pixels a side: fewer, larger copies cost less than more, smaller ones.
    static constexpr int Cell = 32;
    /// A triangle more cells than this across both ways is marked row by row rather than by its box.
    static constexpr int ThinAcross = 3;

    glm::ivec2 _size{0};
    glm::ivec2 _cells{0};
    std::vector<std::uint8_t> _marked;
    std::vector<std::size_t> _setAside;
    bool _all = true;
    /// Marks the cells that the triangle crosses, row by row, for one that is more than a few cells across.
    void MarkTriangle(const Vec2& a, const Vec2& b, const Vec2& c, bool inClip);

    /// The cells marked last, from the first to the last.
    glm::ivec2 _lastFirst{-1}, _lastLast{-1};
};

}  // namespace Branwick
