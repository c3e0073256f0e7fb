#pragma once

#include "platform/backend/gl/GlObjects.h"
#include "platform/backend/gl/ShaderVariants.h"
#include "platform/render/pipeline/ShadowDepths.h"

#include <cstdint>
#include <optional>

namespace Branwick {

/// Reads the scenery's shadow map back, as the nearest and the farthest depth in each tile of it, without holding up
/// the frame: the tiles are worked out once the map is drawn, and read in a later frame, once the device has done them.
class ShadowDepthReader {
public:
    ShadowDepthReader();
    ShadowDepthReader(const ShadowDepthReader&) = delete;
    ShadowDepthReader& operator=(const ShadowDepthReader&) = delete;
    ~ShadowDepthReader();

    /// Drops whatever reading is under way and starts one of the map just drawn, which has that key. Leaves no
    /// framebuffer or texture bound.
    void Read(const GlTarget& map, std::uint64_t key, ShaderVariants& shaders);
    /// The depths of the map with that key, if they have come by now.
    const ShadowDepths* DepthsOf(std::uint64_t key);

    /// Texels a side of a tile.
    static constexpr int TileSide = 4;

private:
    void Forget();

    std::optional<GlTarget> _tiles;
    GlGeometry _wholeImage;
    GLsync _done = nullptr;
    std::uint64_t _key = 0;
    int _mapSide = 0;
    std::optional<ShadowDepths> _depths;
};

}  // namespace Branwick
