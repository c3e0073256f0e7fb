// The whole state of one level. Level files and undo snapshots are this tree written out, so the names, types and
// order of the fields of every record in it are part of the file format.
#pragma once

#include "game_state/model/ColorTrainsModel.h"
#include "game_state/model/GeneralModel.h"
#include "game_state/model/LevelObjectsModel.h"
#include "game_state/model/RailsModel.h"
#include "game_state/model/TerrainModel.h"
#include "game_state/model/TrainsModel.h"

namespace Branwick::inline Shared {

class BWModel : public Model {
public:
    MODEL_RECORD(BWModel);

    Shared::GeneralModel MODEL_FIELD(GeneralModel);
    Shared::LevelObjectsModel MODEL_FIELD(LevelObjectsModel);
    Shared::RailsModel MODEL_FIELD(RailsModel);
    Shared::TerrainModel MODEL_FIELD(TerrainModel);
    Shared::TrainsModel MODEL_FIELD(TrainsModel);
    Shared::ColorTrainsModel MODEL_FIELD(ColorTrainsModel);

    BWModel();

    // Becomes equal to `other` while keeping its own property objects, and with them its observers.
    // Records are adopted from `other`, which must not be used afterwards.
    void Set(BWModel& other);
};

}
