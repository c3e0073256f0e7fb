#pragma once

#include "game_state/Fwd.h"
#include "platform/core/Math.h"
#include "utility/grid/Vector2I.h"
#include "utility/scene/CachedComponentsBehaviour.h"

#include <array>
#include <string>
#include <string_view>

namespace Branwick::inline Client {

/// A flat sheet of coloured water, centred on its object. It shows wherever the ground lies lower. The sides that reach
/// the grid's edge run on as far as the ground beyond it does, so that a river or the sea that meets the edge flows on
/// rather than stopping a few cells past it.
class WaterObject final : public CachedComponentsBehaviour {
public:
    static constexpr Color DefaultColor = {0.3272059f, 0.57317436f, 0.6544118f, 1};

    /// `size` is the footprint of the level object it belongs to, in cells.
    explicit WaterObject(Vector2I size, Color color = DefaultColor) : _size(size), _color(color) {}

    /// The text is a colour such as #3f8fb0; anything else gives the template's own.
    void Build(std::string_view metaData);
    /// Called once the sheet is placed on the level: follows which of its sides reach the grid's edge.
    void RunOnPast(const TerrainModel& terrain);

protected:
    /// So that a copy which never gets any metadata, such as a thumbnail's, is water all the same.
    void OnWake() override { Build({}); }
    /// A pooled copy comes back as a plain sheet, such as a thumbnail's, until it is placed again.
    void OnDisable() override;

private:
    /// Of the sides -x, +x, -z and +z, in the sheet's own axes.
    using Sides = std::array<bool, 4>;

    Sides SidesAtTheEdge(const TerrainModel& terrain) const;

    Vector2I _size;
    Color _color;
    std::string _metaData;
    Sides _runsOn{};
    /// How far the sides that reach the edge run on, in cells.
    float _reach = 0;
};

}  // namespace Branwick::inline Client
