// The track being drawn and the highlights on the ground, by cell index.
#pragma once

#include <optional>
#include <vector>

#include "model_framework/view/AbstractMonitoredTree.h"
#include "utility/grid/DirectionMask.h"
#include "utility/grid/Vector2I.h"

namespace Branwick::inline Client {

class RailsRuntime final : public AbstractMonitoredTree {
public:
    /// StoppedShort marks the end of a stroke that did not get as far as the pointer, nor joins the track there.
    enum class CellHilight {
        None,
        CanBuildRails,
        Deletable,
        Available,
        RefundRails,
        CanDestroy,
        CantDestroy,
        StoppedShort
    };

    explicit RailsRuntime(AbstractMonitoredTree* parent);

    /// Empties every cell, and notifies nobody.
    void SetTerrainSize(int size);

    // These work on the running level.
    static void ClearHighlights(bool silent, CellHilight value = CellHilight::None);
    static void ShowBuildingGrid(bool excludeRails) { BuildingGridRequested.Raise(excludeRails); }
    static void ShowDestroyGrid() { DestroyGridRequested.Raise(); }

    /// The grids are painted by the track tools, which know where one can build.
    static inline Event<bool> BuildingGridRequested;
    static inline Event<> DestroyGridRequested;

    std::vector<DirectionMask> BuildingRails;
    std::vector<Direction> BuildingDirection;
    std::vector<CellHilight> CellHilights;
    /// When each cell's track starts its laying animation, in seconds since the level was loaded.
    std::vector<float> BuildTime;
    std::optional<std::vector<Vector2I>> CurrentPath;
    /// What that path was last found to cost; its preview shows whether the player can pay.
    int BuildingPrice = 0;
};

using CellHilight = RailsRuntime::CellHilight;

}
