#pragma once

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Branwick {

/// How a surface gets its colour. The base is always vertex colour × tints × texture.
enum class Shading : std::uint8_t {
    /// Sun, sky and shadows.
    Lit,
    /// The base colour as it is: markers, highlights, lamps, fire.
    Unlit,
    /// Lit, and laid piece by piece. The second UV set holds (delay, start) in seconds since the level was loaded:
    /// a vertex is hidden until start + delay and then drops into place. A negative start shows it at once.
    Laid,
    /// Lit, in one colour per triangle picked from the texture, under a faint grid of the second UV set's units.
    Ground,
    /// A rippling surface that clears and foams where the ground comes near. Always blended.
    Water,
};

enum class Blending : std::uint8_t { Opaque, Alpha, Additive };

/// The look of a surface. Change its fields at any time. Surfaces that differ only in tint are still drawn together.
struct Material {
    std::string Name = {};
    Shading Shade = Shading::Lit;
    Blending Blend = Blending::Opaque;
    Color Tint = {1, 1, 1, 1};
    /// Read through the first UV set.
    TextureRef MainTexture = {};
    /// Added to the first UV set, to scroll the texture.
    Vec2 UvOffset = {};
    bool DoubleSided = false;
    /// Drawn over everything else in the world, like the editor's handles.
    bool AlwaysOnTop = false;
    /// Blended surfaces are drawn by rising order, and within one order from far to near.
    int Order = 0;

    /// Lit, opaque and white: shows a mesh's own colours. Renderers start with it.
    static const std::shared_ptr<Material>& Default();
};

using MaterialRef = std::shared_ptr<Material>;

/// For example `MakeMaterial({.Shade = Shading::Unlit, .Blend = Blending::Alpha})`.
inline MaterialRef MakeMaterial(Material material = {}) {
    return std::make_shared<Material>(std::move(material));
}

}  // namespace Branwick
