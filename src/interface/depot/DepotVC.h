// The panel of the player's engines, and the button that buys another.
#pragma once

#include "game_state/model/BWModel.h"
#include "model_framework/bindings/BindedComponent.h"
#include "platform/ui/Label.h"

namespace Branwick::inline UI {

/// The cards are children of its object.
class DepotVC final : public TypedBindedComponent<BWModel, TrainsModel> {
public:
    DepotVC() : TypedBindedComponent("TrainsModel") {}

    Handle<Label> AddTrainPrice;
    Handle<SceneObject> AddTrainTransform, SelectorTransform;

    void PropertyChanged(TrainsModel& trains, BWModel&) override;
    static void OnAddTrainButtonClick();

    /// Charges the price if the money is there, and says so if it is not.
    static bool Pay(int price);

protected:
    void OnUpdate() override;
};

}
