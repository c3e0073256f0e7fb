/*
 * Gathers triangles into shared vertex and index lists, with runs that say which stretch of
 * indices goes into each draw call. Geometry is cut to the clip in its own coordinates first, and
 * transformed as it is stored. The transform, clip and depth setting therefore affect what is
 * added after them, not what is already held. Each adding method notes where its indices start and
 * ends in ExtendRun, directly or through another, so that runs follow one another without gaps and
 * keep the drawing order.
 */
#include "platform/render/FlatBatch.h"

#include <algorithm>
#include <array>

namespace Branwick {
namespace {

/// A triangle gains at most one corner from each side of the clip; the rest is room for rounding.
struct Polygon {
    std::array<FlatVertex, 12> Corners;
    std::size_t Count = 0;

    void Add(const FlatVertex& corner) {
        // Three corners and four cuts make 7 at most in exact arithmetic; past 12, further corners
        // are dropped rather than written beyond the array.
        if (Count < Corners.size())
            Corners[Count++] = corner;
    }
};

FlatVertex Between(const FlatVertex& a, const FlatVertex& b, float share) {
    return {Lerp(a.Position, b.Position, share), Lerp(a.Uv, b.Uv, share),
            Lerp(a.Color.ToColor(), b.Color.ToColor(), share)};
}

/// Keeps the part above (side 1) or below (side −1) a limit on one axis.
void Cut(const Polygon& polygon, int axis, float limit, float side, Polygon& kept) {
    // The result is emptied before the input is read, so the two must be different polygons.
    kept.Count = 0;
    for (std::size_t i = 0; i < polygon.Count; ++i) {
        const FlatVertex& from = polygon.Corners[i];
        const FlatVertex& to = polygon.Corners[i + 1 < polygon.Count ? i + 1 : 0];
        const float fromDepth = (from.Position[axis] - limit) * side;
        const float toDepth = (to.Position[axis] - limit) * side;
        // A corner exactly on the limit has depth 0: it is kept here, and the product below is 0,
        // so no second corner is added at the same place.
        if (fromDepth >= 0)
            kept.Add(from);
        // Opposite signs mean that the edge crosses the limit. From depth 3 to depth -1 the share
        // is 3 / (3 - -1) = 0.75, three quarters of the way along.
        if (fromDepth * toDepth < 0)
            kept.Add(Between(from, to, fromDepth / (fromDepth - toDepth)));
    }
}

// Starts from the first vertex, so the span must not be empty.
Rect AreaOf(std::span<const FlatVertex> vertices) {
    Rect area{vertices[0].Position, vertices[0].Position};
    for (const FlatVertex& vertex : vertices)
        area = {glm::min(area.Min, vertex.Position), glm::max(area.Max, vertex.Position)};
    return area;
}

// Shared edges count as enclosed, so a shape that exactly fills the clip is not cut.
bool Encloses(const Rect& outer, const Rect& inner) {
    return glm::min(outer.Min, inner.Min) == outer.Min && glm::max(outer.Max, inner.Max) == outer.Max;
}

/// Adds the base to each index, four at a time where it can, which the compiler turns into one vector addition.
void Rebase(std::span<std::uint32_t> indices, std::uint32_t base) {
    std::uint32_t* index = indices.data();
    std::uint32_t* const end = index + indices.size();
    for (; end - index >= 4; index += 4) {
        index[0] += base;
        index[1] += base;
        index[2] += base;
        index[3] += base;
    }
    for (; index != end; ++index)
        *index += base;
}

}  // namespace

void FlatBatch::Add(const TextureRef& texture, std::span<const FlatVertex> vertices,
                    std::span<const std::uint32_t> indices, FlatStyle style) {
    if (vertices.empty())
        return;
    const std::size_t firstIndex = _indices.size();
    const Rect area = _clip ? AreaOf(vertices) : Rect{};

    // The clip and the area are both in coordinates from before the transform. Geometry inside
    // goes in uncut and keeps its shared vertices; geometry that overlaps is cut triangle by
    // triangle; the rest adds nothing, and ExtendRun then leaves the runs alone.
    if (!_clip || Encloses(*_clip, area)) {
        const auto base = static_cast<std::uint32_t>(_vertices.size());
        for (const FlatVertex& vertex : vertices)
            Append(vertex);
        for (const std::uint32_t index : indices)
            _indices.push_back(base + index);
    } else if (_clip->Overlaps(area)) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
            AppendClipped(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]);
    }
    ExtendRun(texture, style, firstIndex);
}

void FlatBatch::AddQuad(const TextureRef& texture, const Rect& area, const Rect& uv, Color32 color, FlatStyle style) {
    const Quad quad{area, uv};
    AddQuads(texture, std::span(&quad, 1), color, style);
}

void FlatBatch::AddQuads(const TextureRef& texture, std::span<const Quad> quads, Color32 color, FlatStyle style) {
    if (!_clip) {
        AddWhole(texture, quads, color, style);
        return;
    }
    // Those that the clip encloses go in whole, a row of them at once; the others as Add cuts them.
    static constexpr std::array<std::uint32_t, 6> indices = {0, 1, 2, 0, 2, 3};
    // First of the enclosed quads not yet added. They must go in before the quad that needs
    // cutting, or the blending order would change. If only quad 2 of four crosses the clip, quads
    // 0 and 1 go in together, then 2 is cut, and 3 follows after the loop.
    std::size_t whole = 0;
    for (std::size_t i = 0; i < quads.size(); ++i) {
        const auto& [area, uv] = quads[i];
        const std::array<FlatVertex, 4> corners = {{{area.Min, uv.Min, color},
                                                    {{area.Min.x, area.Max.y}, {uv.Min.x, uv.Max.y}, color},
                                                    {area.Max, uv.Max, color},
                                                    {{area.Max.x, area.Min.y}, {uv.Max.x, uv.Min.y}, color}}};
        if (Encloses(*_clip, AreaOf(corners)))
            continue;
        AddWhole(texture, quads.subspan(whole, i - whole), color, style);
        Add(texture, corners, indices, style);
        whole = i + 1;
    }
    AddWhole(texture, quads.subspan(whole), color, style);
}

// As Add adds them, with the products that a quad's corners share worked out once: each corner is still the sum of its
// column's, its row's and the offset, in that order, so it comes out the same to the bit.
void FlatBatch::AddWhole(const TextureRef& texture, std::span<const Quad> quads, Color32 color, FlatStyle style) {
    const std::size_t firstIndex = _indices.size();
    const std::size_t firstVertex = _vertices.size();
    _vertices.resize(firstVertex + 4 * quads.size());
    _indices.resize(firstIndex + 6 * quads.size());
    // Taken after both resizes, since growing a vector can move its contents.
    Vertex* vertex = _vertices.data() + firstVertex;
    std::uint32_t* index = _indices.data() + firstIndex;
    auto base = static_cast<std::uint32_t>(firstVertex);
    const Vec4 offset = _transform[3];
    for (const auto& [area, uv] : quads) {
        const Vec4 left = _transform[0] * area.Min.x, right = _transform[0] * area.Max.x;
        const Vec4 bottom = _transform[1] * area.Min.y, top = _transform[1] * area.Max.y;
        vertex[0] = {Vec3(left + bottom + offset), uv.Min, color};
        vertex[1] = {Vec3(left + top + offset), {uv.Min.x, uv.Max.y}, color};
        vertex[2] = {Vec3(right + top + offset), uv.Max, color};
        vertex[3] = {Vec3(right + bottom + offset), {uv.Max.x, uv.Min.y}, color};
        vertex += 4;
        // The same corner order as in AddQuads: two triangles that share the diagonal from corner
        // 0 to corner 2.
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3})
            *index++ = base + corner;
        base += 4;
    }
    ExtendRun(texture, style, firstIndex);
}

void FlatBatch::Cover(const Rect& area) {
    const Vec2 min = _clip ? glm::max(area.Min, _clip->Min) : area.Min;
    const Vec2 max = _clip ? glm::min(area.Max, _clip->Max) : area.Max;
    // Nothing is left within the clip, or the area had no size to begin with.
    if (min.x >= max.x || min.y >= max.y)
        return;
    const auto taken = [this](const Vec2& point) {
        return Vec2(_transform[0] * point.x + _transform[1] * point.y + _transform[3]);
    };
    const Vec2 a = taken(min), b = taken(max);
    // A transform that mirrors an axis swaps the corners, so they are sorted again: with y scaled
    // by -1, heights 0 to 5 become -5 to 0.
    _covers.push_back({glm::min(a, b), glm::max(a, b)});
}

void FlatBatch::AddAll(const FlatBatch& other) {
    if (!other._covers.empty())
        _covers.insert(_covers.end(), other._covers.begin(), other._covers.end());
    // Both counts must be read before anything is inserted. The other batch numbers its vertices
    // from 0, so with 8 already here its index 2 has to become 10. Its positions are already
    // transformed and clipped, and this batch's own transform, clip and depth setting are not
    // applied to them.
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    const auto firstIndex = static_cast<std::uint32_t>(_indices.size());
    if (!other._vertices.empty())
        _vertices.insert(_vertices.end(), other._vertices.begin(), other._vertices.end());
    if (!other._indices.empty()) {
        _indices.insert(_indices.end(), other._indices.begin(), other._indices.end());
        Rebase(std::span(_indices).subspan(firstIndex), base);
    }
    for (const Run& run : other._runs) {
        if (!_runs.empty() && _runs.back().Picture == run.Picture && _runs.back().Style == run.Style &&
            _runs.back().DepthTested == run.DepthTested) {
            // The incoming indices directly follow those of the last run, so lengthening it is
            // enough and FirstIndex stays as it is.
            _runs.back().IndexCount += run.IndexCount;
            continue;
        }
        _runs.push_back(run);
        _runs.back().FirstIndex += firstIndex;
    }
}

void FlatBatch::Clear() {
    // The settings go back to their defaults too, so a caller that reuses the batch must set its
    // transform and clip again.
    _transform = Mat4(1.0f);
    _clip.reset();
    _depthTested = true;
    _vertices.clear();
    _indices.clear();
    _runs.clear();
    _covers.clear();
}

void FlatBatch::Append(const FlatVertex& vertex) {
    // The third column is left out because flat positions have no z; the fourth is the
    // translation.
    const Vec4 position = _transform[0] * vertex.Position.x + _transform[1] * vertex.Position.y + _transform[3];
    _vertices.push_back({Vec3(position), vertex.Uv, vertex.Color});
}

void FlatBatch::AppendClipped(const FlatVertex& a, const FlatVertex& b, const FlatVertex& c) {
    // Cut back and forth between the two.
    Polygon polygon{{a, b, c}, 3}, cut;
    // Each axis takes two cuts, the first into the spare polygon and the second back, so the
    // result is in the original one when the loop ends.
    for (const int axis : {0, 1}) {
        Cut(polygon, axis, _clip->Min[axis], 1, cut);
        Cut(cut, axis, _clip->Max[axis], -1, polygon);
    }

    const auto base = static_cast<std::uint32_t>(_vertices.size());
    for (std::uint32_t i = 0; i < polygon.Count; ++i) {
        Append(polygon.Corners[i]);
        // The cut shape is convex, so a fan from its first corner fills it: five corners give (0,
        // 1, 2), (0, 2, 3) and (0, 3, 4). Fewer than three corners give no indices.
        if (i >= 2)
            _indices.insert(_indices.end(), {base, base + i - 1, base + i});
    }
}

void FlatBatch::ExtendRun(const TextureRef& texture, FlatStyle style, std::size_t firstIndex) {
    // Counts what was appended since the caller noted firstIndex, which therefore has to happen
    // before any index is added.
    const auto count = static_cast<std::uint32_t>(_indices.size() - firstIndex);
    if (count == 0)
        return;
    // Only the last run may grow. Joining an earlier one with the same texture would draw these
    // triangles beneath what came between. A new run starts with a count of 0, and the line after
    // fills it in.
    if (_runs.empty() || _runs.back().Picture != texture || _runs.back().Style != style ||
        _runs.back().DepthTested != _depthTested)
        _runs.push_back({texture, style, _depthTested, static_cast<std::uint32_t>(firstIndex), 0});
    _runs.back().IndexCount += count;
}

}  // namespace Branwick
