/*
 * Copies a whole level by passing each part to its own Set, some of which take records over from
 * the source.
 */
#include "game_state/model/BWModel.h"

namespace Branwick::inline Shared {

BWModel::BWModel() = default;

void BWModel::Set(BWModel& other) {
    GeneralModel.Set(other.GeneralModel);
    LevelObjectsModel.Set(other.LevelObjectsModel);
    RailsModel.Set(other.RailsModel);
    TerrainModel.Set(other.TerrainModel);
    TrainsModel.Set(other.TrainsModel);
    ColorTrainsModel.Set(other.ColorTrainsModel);
}

}
