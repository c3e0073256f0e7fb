// The run state of a city: what it still wants, and the money it has gathered towards growing.
#pragma once

#include "game_state/parameters/ResourceType.h"
#include "model_framework/Mirrorcast.h"

namespace Branwick::inline Shared {

struct CityQuest {
    Shared::ResourceType ResourceType{};
    int Count = 0;  // units still wanted

    MODEL_VALUE(CityQuest, ResourceType, Count);

    friend bool operator==(const CityQuest&, const CityQuest&) = default;
};

class CityModel : public ComplexModelProperty {
public:
    MODEL_RECORD(CityModel);

    ModelProperty<int> MODEL_FIELD(Funds);
    ListModelProperty<CityQuest> MODEL_FIELD(Quests);  // the first is the current one

    CityModel();

    void Set(const CityModel& other);
};

}
