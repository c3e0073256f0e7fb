#pragma once

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

#include <atomic>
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

/// Counts the edits of all materials together.
class MaterialEdits {
public:
    static std::uint64_t Count() { return count.load(std::memory_order_relaxed); }

protected:
    /// Materials are made on other threads too.
    static void Add() { count.fetch_add(1, std::memory_order_relaxed); }

private:
    static inline std::atomic<std::uint64_t> count = 0;
};

/// One field of a material, which reads as its value. Writing a new value counts as an edit of every material, so that
/// the stage need not compare the materials of its renderers in the frames in between: materials are shared by many
/// renderers and seldom change once made. Only assignment writes.
template <class T>
class MaterialField : MaterialEdits {
public:
    MaterialField(T value = {}) : _value(std::move(value)) {}
    MaterialField(const MaterialField&) = default;
    MaterialField& operator=(const MaterialField& other) {
        if (&other != this)
            *this = other._value;
        return *this;
    }
    MaterialField& operator=(T value) {
        if (!(value == _value)) {
            _value = std::move(value);
            Add();
        }
        return *this;
    }

    operator const T&() const { return _value; }
    const T& V() const { return _value; }

private:
    T _value;
};

/// The look of a surface. Change its fields at any time. Surfaces that differ only in tint are still drawn together.
struct Material {
    std::string Name = {};
    MaterialField<Shading> Shade = Shading::Lit;
    MaterialField<Blending> Blend = Blending::Opaque;
    MaterialField<Color> Tint = Color{1, 1, 1, 1};
    /// Read through the first UV set.
    MaterialField<TextureRef> MainTexture = {};
    /// Added to the first UV set, to scroll the texture.
    MaterialField<Vec2> UvOffset = {};
    MaterialField<bool> DoubleSided = false;
    /// Drawn over everything else in the world, like the editor's handles.
    MaterialField<bool> AlwaysOnTop = false;
    /// Blended surfaces are drawn by rising order, and within one order from far to near.
    MaterialField<int> Order = 0;

    /// Lit, opaque and white: shows a mesh's own colours. Renderers start with it.
    static const std::shared_ptr<Material>& Default();
    /// Rises with every edit of any material that changes how it looks.
    static std::uint64_t Edits() { return MaterialEdits::Count(); }
};

using MaterialRef = std::shared_ptr<Material>;

/// For example `MakeMaterial({.Shade = Shading::Unlit, .Blend = Blending::Alpha})`.
inline MaterialRef MakeMaterial(Material material = {}) {
    return std::make_shared<Material>(std::move(material));
}

}  // namespace Branwick
