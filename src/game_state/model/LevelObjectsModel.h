// Everything placed on the terrain, by object id. A production or a city is also an entry of Objects.
#pragma once

#include "game_state/model/CityModel.h"
#include "game_state/model/LevelObjectModel.h"
#include "game_state/model/ProductionModel.h"

namespace Branwick::inline Shared {

class LevelObjectsModel : public ComplexModelProperty {
public:
    MODEL_RECORD(LevelObjectsModel);

    DictionaryModelProperty<std::string, LevelObjectModel> MODEL_FIELD(Objects);
    DictionaryModelProperty<std::string, ProductionModel> MODEL_FIELD(Productions);
    DictionaryModelProperty<std::string, CityModel> MODEL_FIELD(Cities);

    LevelObjectsModel();

    // Adopts the records that only `other` holds.
    void Set(LevelObjectsModel& other);
};

}
