#pragma once

#include "platform/core/Math.h"
#include "platform/render/FlatBatch.h"
#include "platform/render/pipeline/Batch.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace Branwick {

struct Lighting {
    /// A unit vector towards the sun.
    Vec3 ToSun;
    Vec3 Sun;
    Vec3 Sky;
    Vec3 Ground;
};

struct ShadowPlan {
    /// Texels per side; 0 for no shadows.
    int MapSize = 0;
    bool Soft = false;
    /// World to the sun's clip space.
    Mat4 ToSun{1.0f};
    /// The width of a texel in the world.
    float TexelSize = 0;
    /// Changes whenever the scenery's shadows would.
    std::uint64_t Key = 0;
    std::vector<const Batch*> Casters;
    /// Triangles in clip space that cover every pixel a mover's shadow may fall on.
    std::vector<Vec2> MoverPatches;
    /// Where in the sun's clip space the movers that cast shadows lie.
    std::optional<Rect> MoverArea;
};

/// Where the device puts one mover's mesh, and how it tints it.
struct Instance {
    /// The rows of the transform from the mesh into the space around its group's origin.
    std::array<Vec4, 3> Place;
    /// The columns of the matrix that turns its normals.
    std::array<Vec3, 3> Turn;
    Color Tint;
};

/// Movers that share a mesh and a look, drawn together. The mesh is kept on the device, so that the processor never
/// touches its vertices while they move.
struct MoverGroup {
    Surface Look;
    /// The mesh in its own space, with its colours untinted.
    const Batch* Shape = nullptr;
    Vec3 Origin;
    std::vector<Instance> Instances;
};

/// Indices of a batch, one after another.
struct IndexRun {
    std::uint32_t First = 0;
    std::uint32_t Count = 0;
};

/// Everything the device needs to draw one view. Scenery is what has stood still for a while: its picture and its
/// shadows are kept from frame to frame while their keys stay the same. Movers are drawn onto a copy each frame.
struct DrawList {
    int Width = 0;
    int Height = 0;
    /// The world is drawn this many times larger and then shrunk, to smooth its edges.
    float Oversampling = 1;
    /// Otherwise the scenery's edges are smoothed over the frames after it changed, or else all at once.
    bool SmoothAtOnce = false;
    bool AmbientObscurance = false;
    /// A picture for the caller rather than for the screen; its alpha tells what covers the background.
    bool IsPicture = false;
    Color Background;
    Vec3 Eye;
    /// The rotation from the world into the view, which has the eye at its origin.
    Mat4 View{1.0f};
    Mat4 Projection{1.0f};
    /// Seconds since the level was loaded.
    float Time = 0;
    Lighting Lights;
    ShadowPlan Shadows;

    std::uint64_t SceneryKey = 0;
    /// Changes whenever what is drawn over the scenery's picture would, the canvases aside.
    std::uint64_t LooseKey = 0;
    /// The time that ripples the water, which may run in coarser steps than `Time`.
    float WaterTime = 0;
    std::vector<const Batch*> Scenery;
    /// The runs of each scenery batch's indices that may be in view, those of the nth batch up to the nth end. Without
    /// ends, every batch is drawn whole.
    std::vector<IndexRun> SceneryRuns;
    std::vector<std::size_t> SceneryRunEnds;
    std::vector<const MoverGroup*> Movers;
    std::vector<const Batch*> Blended;
    FlatBatch Canvases;
    std::vector<const Batch*> OnTop;
    /// Rectangles of the screen, in pixels from the bottom left, that the overlay drawn after this list hides whole.
    std::vector<Rect> Hidden;
    /// Set when the scenery, the canvases and the overlay drawn after this list are those of the last frame on the same
    /// screen, so that the device may keep that frame and draw again only where what moves has been or is now.
    bool FlatPartsKept = false;
};

}  // namespace Branwick
