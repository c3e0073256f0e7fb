#include "editor/settings/BindedIdentifiedBehaviourPicker.h"

#include <algorithm>

#include "model_framework/model/BaseModelProperty.h"
#include "platform/ui/controls/Dropdown.h"
#include "scene/level/Game.h"
#include "scene/templates/GamePrefabs.h"

namespace Branwick::inline LevelEditor {

void BindedIdentifiedBehaviourPicker::OnWake() {
    Dropdown& dropdown = Object().Get<Dropdown>();
    dropdown.SetOptions(Objects);
    dropdown.Changed.Subscribe(*this, [this](int index) { SendValue(Objects.at(index)); });
}

// An id that is not on offer shows as the first, which is the one the game falls back on.
void BindedIdentifiedBehaviourPicker::PropertyChanged(IModelProperty& property, IModel&) {
    const auto offered = std::ranges::find(Objects, property.ToString());
    Object().Get<Dropdown>().SetValueSilently(offered == Objects.end() ? 0
                                                                       : static_cast<int>(offered - Objects.begin()));
}

BridgePicker::BridgePicker(bool tunnels)
    : BindedIdentifiedBehaviourPicker(tunnels ? "GeneralModel.TunnelId" : "GeneralModel.BridgeId") {
    for (const BridgeObject& span : Game::Prefabs().BridgeObjects)
        if (span.IsTunnel == tunnels && !span.Internal)
            Objects.push_back(span.PrefabId);
}

}
