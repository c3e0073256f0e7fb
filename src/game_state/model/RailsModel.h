// The level's track. Every list but BlockedCells has one entry per cell of the terrain.
#pragma once

#include "game_state/model/TerrainModel.h"
#include "utility/grid/DirectionMask.h"
#include "utility/grid/Vector4I.h"

namespace Branwick::inline Shared {

class RailsModel : public ComplexModelProperty {
    template <class T>
    static std::vector<T> PerCell() {
        return std::vector<T>(TerrainModel::DefaultCellCount);
    }

public:
    MODEL_RECORD(RailsModel);

    static constexpr float TrackHeight = 0.2f;  // world units above the surface

    // Empty, a single rail or a pair of rails (see RailsUtils).
    ListModelProperty<DirectionMask> MODEL_FIELD(Rails, PerCell<DirectionMask>());
    // True selects the first rail of a pair.
    ListModelProperty<bool> MODEL_FIELD(ArrowDirection, PerCell<bool>());
    // Decks and their corner levels, derived from the bridge and tunnel objects.
    ListModelProperty<DirectionMask> MODEL_FIELD(Bridges, PerCell<DirectionMask>());
    ListModelProperty<Vector4I> MODEL_FIELD(BridgeSurfaceLevels, PerCell<Vector4I>());
    ListModelProperty<DirectionMask> MODEL_FIELD(Tunnels, PerCell<DirectionMask>());
    ListModelProperty<Vector4I> MODEL_FIELD(TunnelSurfaceLevels, PerCell<Vector4I>());
    // Indices of the cells in which a train stands on the ground.
    ListModelProperty<int> MODEL_FIELD(BlockedCells);
    // The track ends that the player may not remove.
    ListModelProperty<DirectionMask> MODEL_FIELD(Undeletable, PerCell<DirectionMask>());

    RailsModel();

    void Set(const RailsModel& other);

    // Gives a level written before Undeletable or the tunnels existed empty lists of the right size.
    void AfterRead() override;
};

}
