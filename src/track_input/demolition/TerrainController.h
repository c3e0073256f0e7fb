// A click on the ground: it demolishes the cell's track in demolition mode, and otherwise switches its junction.
#pragma once

#include "platform/core/Component.h"
#include "utility/grid/Vector2I.h"

namespace Branwick::inline Client {

/// Sits on each chunk of the terrain.
class TerrainController final : public Component {
public:
    /// Only the first click of a press may switch a junction.
    void Click(bool isChangeArrow);

    /// Removes the cell's track but for what is undeletable, and the branches of neighbouring junctions that led into
    /// it. A cell that is left bare is refunded.
    static void DestroyRailsSafe(Vector2I cell);

    /// Whether the cell holds a pair of rails and no train.
    static bool CanSwitch(Vector2I cell);
    static void Switch(Vector2I cell);
};

}
