#pragma once

#include "scene/rails/TerrainAlignedMesh.h"

#include <optional>

namespace Branwick::inline Client {

/// One single rail on a cell, built or previewed.
class RailsObject final : public CachedComponentsBehaviour {
public:
    /// A preview takes the look of what the player can, or cannot, afford at this moment.
    void RebuildMesh();

    DirectionMask Mask;
    /// A preview.
    bool Building = false;
    /// On a switch: whether trains take this branch now. Elsewhere none.
    std::optional<bool> Taken;
    bool InvertAnimation = false;
    Vector4I SurfacePoints;
    float BuildTime = 0;

private:
    CacheComponent<TerrainAlignedMesh> _alignedMesh{*this};
};

}  // namespace Branwick::inline Client
