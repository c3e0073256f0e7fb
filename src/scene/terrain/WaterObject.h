#pragma once

#include "platform/core/Math.h"
#include "utility/grid/Vector2I.h"
#include "utility/scene/CachedComponentsBehaviour.h"

#include <string_view>

namespace Branwick::inline Client {

/// A flat sheet of coloured water, centred on its object. It shows wherever the ground lies lower.
class WaterObject final : public CachedComponentsBehaviour {
public:
    static constexpr Color DefaultColor = {0.3272059f, 0.57317436f, 0.6544118f, 1};

    /// `size` is the footprint of the level object it belongs to, in cells.
    explicit WaterObject(Vector2I size, Color color = DefaultColor) : _size(size), _color(color) {}

    /// The text is a colour such as #3f8fb0; anything else gives the template's own.
    void Build(std::string_view metaData);

protected:
    /// So that a copy which never gets any metadata, such as a thumbnail's, is water all the same.
    void OnWake() override { Build({}); }

private:
    Vector2I _size;
    Color _color;
};

}  // namespace Branwick::inline Client
