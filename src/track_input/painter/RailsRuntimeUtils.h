// The track as it will be once the preview is accepted, and what accepting it costs.
#pragma once

#include <vector>

#include "game_state/Fwd.h"
#include "utility/grid/DirectionMask.h"

namespace Branwick::inline Client {
namespace RailsRuntimeUtils {

struct BuildPrice {
    int Total = 0;
    /// The part of the total that is demolition fees, which the simulation charges itself.
    int Destructions = 0;
};

/// Both are empty outside the terrain.
DirectionMask GetBuildingRails(Vector2I cell, const TerrainModel& terrain);
DirectionMask GetMergedRails(Vector2I cell, const RailsModel& rails, const TerrainModel& terrain);

/// The objects in the way of the current path, bridges excepted; of a tunnel, only those at its mouths.
std::vector<LevelObjectModel*> ObjectsToClear();

BuildPrice GetCurrentBuildingPrice();
void UpdateBuildPrice();
/// As of the last UpdateBuildPrice.
int CurrentBuildingPrice();
int CurrentRailsDestructionsPrice();

}
}
