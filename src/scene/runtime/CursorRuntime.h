// Where the pointer meets the terrain. Everything is absent while it is off the terrain.
#pragma once

#include <optional>

#include "model_framework/view/AbstractMonitoredTree.h"
#include "platform/core/Math.h"
#include "utility/grid/Vector2I.h"

namespace Branwick::inline Client {

class CursorRuntime final : public AbstractMonitoredTree {
public:
    explicit CursorRuntime(AbstractMonitoredTree* parent) : AbstractMonitoredTree(parent) {}

    std::optional<Vec3> PrevCursorPoint;
    std::optional<Vec3> CursorPoint;
    std::optional<Vector2I> CursorCell;
    bool CursorCellChanged = false;
    /// Only while the pointer is near the cell's centre.
    std::optional<Vector2I> AccurateCursorCell;
    bool AccurateCursorCellChanged = false;
};

}
