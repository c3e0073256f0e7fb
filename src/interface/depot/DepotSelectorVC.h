// The frame round the engine that leaves next. It is a sibling of the cards, and glides from one to another.
#pragma once

#include "game_state/model/BWModel.h"
#include "model_framework/bindings/BindedComponent.h"

namespace Branwick::inline UI {

class DepotSelectorVC final : public TypedBindedComponent<BWModel, ModelProperty<int>> {
public:
    DepotSelectorVC() : TypedBindedComponent("TrainsModel.NextTrain") {}

    void PropertyChanged(ModelProperty<int>& nextTrain, BWModel&) override;

protected:
    void OnLateUpdate() override;

private:
    int _trainId = -1;
    Vec2 _start;
    float _secondsUnderway = 0;
};

}
