#pragma once

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Branwick {

struct FlatVertex {
    Vec2 Position;
    Vec2 Uv;
    Color32 Color;
};

enum class FlatStyle : std::uint8_t {
    Plain,
    Greyscale,
    /// The texture's alpha is a distance to an outline, one half on the outline itself: crisp at any scale.
    DistanceField,
};

/// Collects the textured, coloured triangles of canvases, to be blended in the order given, both sides visible.
/// Neighbours with the same texture and style share a draw call. Clipping is done here, so it never splits one.
class FlatBatch {
public:
    struct Vertex {
        Vec3 Position;
        Vec2 Uv;
        Color32 Color;
    };

    /// One draw call.
    struct Run {
        TextureRef Picture;
        FlatStyle Style = FlatStyle::Plain;
        bool DepthTested = false;
        std::uint32_t FirstIndex = 0;
        std::uint32_t IndexCount = 0;
    };

    /// Takes the positions that follow to screen pixels (overlay) or to the world. The identity at first.
    void SetTransform(const Mat4& transform) { _transform = transform; }
    /// Cuts what follows to a rectangle, given in the same coordinates as the vertices.
    void SetClip(const std::optional<Rect>& clip) { _clip = clip; }
    /// In the world: whether models in front hide what follows. They do at first.
    void SetDepthTested(bool tested) { _depthTested = tested; }
    bool DepthTested() const { return _depthTested; }

    /// Three indices into `vertices` make a triangle. No texture draws plain colour.
    void Add(const TextureRef& texture, std::span<const FlatVertex> vertices, std::span<const std::uint32_t> indices,
             FlatStyle style = FlatStyle::Plain);
    void AddQuad(const TextureRef& texture, const Rect& area, const Rect& uv, Color32 color,
                 FlatStyle style = FlatStyle::Plain);
    struct Quad {
        Rect Area;
        Rect Uv;
    };
    /// Adds each as AddQuad would, in turn.
    void AddQuads(const TextureRef& texture, std::span<const Quad> quads, Color32 color,
                  FlatStyle style = FlatStyle::Plain);
    /// Says that what was added over the area, given like the vertices and cut to the clip, lets nothing beneath it
    /// show through. Only for areas that stand square to the screen.
    void Cover(const Rect& area);
    /// Appends what another batch holds, as though it had been added here.
    void AddAll(const FlatBatch& other);
    void Clear();

    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    const std::vector<Run>& Runs() const { return _runs; }
    /// Where the batch hides whatever is drawn before it, in the coordinates its vertices were taken to.
    const std::vector<Rect>& Covers() const { return _covers; }

private:
    void Append(const FlatVertex& vertex);
    void AppendClipped(const FlatVertex& a, const FlatVertex& b, const FlatVertex& c);
    /// Quads that the clip, if any, encloses.
    void AddWhole(const TextureRef& texture, std::span<const Quad> quads, Color32 color, FlatStyle style);
    void ExtendRun(const TextureRef& texture, FlatStyle style, std::size_t firstIndex);

    Mat4 _transform{1.0f};
    std::optional<Rect> _clip;
    bool _depthTested = true;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Run> _runs;
    std::vector<Rect> _covers;
};

}  // namespace Branwick
