// One of a level's two optional challenges.
#pragma once

#include "game_state/model/GeneralEnums.h"
#include "model_framework/Mirrorcast.h"

namespace Branwick::inline Shared {

class ChallengeInfoProperty : public ComplexModelProperty {
public:
    MODEL_RECORD(ChallengeInfoProperty);

    ModelProperty<ChallengeType> MODEL_FIELD(Type);
    ModelProperty<int> MODEL_FIELD(Argument);  // the X in the type's name
    ModelProperty<int> MODEL_FIELD(Progress);
    ModelProperty<bool> MODEL_FIELD(Achieved);

    ChallengeInfoProperty();

    void Set(const ChallengeInfoProperty& other);
};

}
