/*
 * Ties a dropdown of object ids to a model property. A choice goes out through SendValue, and a
 * change of the property comes back through PropertyChanged. Objects links the two: an option's
 * index is its id's index.
 */
#include "editor/settings/BindedIdentifiedBehaviourPicker.h"

#include <algorithm>

#include "model_framework/model/BaseModelProperty.h"
#include "platform/ui/controls/Dropdown.h"
#include "scene/level/Game.h"
#include "scene/templates/GamePrefabs.h"

namespace Branwick::inline LevelEditor {

void BindedIdentifiedBehaviourPicker::OnWake() {
    // Only this copy is made readable; Objects keeps the real ids, underscores included, for
    // sending and searching.
    std::vector<std::string> names = Objects;
    for (std::string& name : names)
        std::ranges::replace(name, '_', ' ');
    Dropdown& dropdown = Object().Get<Dropdown>();
    dropdown.SetOptions(std::move(names));
    dropdown.Changed.Subscribe(
        *this, [this](int index) { SendValue(index >= 0 && index < std::ssize(Objects) ? Objects[index] : ""); });
}

// An id that is not on offer, or none, leaves the dropdown without a choice; nothing is sent for it.
void BindedIdentifiedBehaviourPicker::PropertyChanged(IModelProperty& property, IModel&) {
    const auto offered = std::ranges::find(Objects, property.ToString());
    Object().Get<Dropdown>().SetValueSilently(offered == Objects.end() ? Dropdown::Nothing
                                                                       : static_cast<int>(offered - Objects.begin()));
}

// Fills Objects in the constructor, because OnWake copies it into the dropdown just once. Internal
// spans are not offered.
BridgePicker::BridgePicker(bool tunnels)
    : BindedIdentifiedBehaviourPicker(tunnels ? "GeneralModel.TunnelId" : "GeneralModel.BridgeId") {
    for (const BridgeObject& span : Game::Prefabs().BridgeObjects)
        if (span.IsTunnel == tunnels && !span.Internal)
            Objects.push_back(span.PrefabId);
}

}
