#pragma once

#include "platform/render/pipeline/Batch.h"

#include <cstdint>
#include <memory>

namespace Branwick {
struct SceneryBlock;

/// What the stage remembers of a renderer, to notice when it changes.
struct DrawRecord {
    /// Set while it is part of the scenery. The fields that the stage reads of every renderer in every frame come
    /// first, to share as few lines of the cache as they can.
    SceneryBlock* Block = nullptr;
    int DrawsUnchanged = 0;
    /// The material's, for blended surfaces.
    int Order = 0;
    bool Seen = false;
    bool Drawable = false;
    /// It has moved since it was first seen, so it will probably move again.
    bool Restless = false;
    bool Transient = false;
    /// When its shader has finished laying it.
    float LaidAt = 0;

    /// Held so that a new mesh can never be mistaken for it.
    std::shared_ptr<const Mesh> Shape;
    unsigned ShapeVersion = 0;
    unsigned TextureVersion = 0;
    std::uint32_t TransformRevision = 0;
    int Layer = 0;
    Surface Look;
    Placement Place;
    Bounds Box;
    /// Differs after each change that shows, and between records.
    std::uint64_t Revision = 0;
};

}  // namespace Branwick
