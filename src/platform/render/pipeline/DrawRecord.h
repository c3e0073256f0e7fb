#pragma once

#include "platform/render/pipeline/Batch.h"

#include <cstdint>
#include <memory>

namespace Branwick {
struct SceneryBlock;

/// What the stage remembers of a renderer, to notice when it changes.
struct DrawRecord {
    /// Held so that a new mesh can never be mistaken for it.
    std::shared_ptr<const Mesh> Shape;
    unsigned ShapeVersion = 0;
    unsigned TextureVersion = 0;
    std::uint32_t TransformRevision = 0;
    int Layer = 0;
    /// The material's, for blended surfaces.
    int Order = 0;
    Surface Look;
    Placement Place;
    Bounds Box;

    bool Seen = false;
    bool Drawable = false;
    /// It has moved since it was first seen, so it will probably move again.
    bool Restless = false;
    int DrawsUnchanged = 0;
    /// Differs after each change that shows, and between records.
    std::uint64_t Revision = 0;
    /// When its shader has finished laying it.
    float LaidAt = 0;
    bool Transient = false;
    /// Set while it is part of the scenery.
    SceneryBlock* Block = nullptr;
};

}  // namespace Branwick
