// A dropdown that chooses a template for a property that holds a template's id.
#pragma once

#include <string>
#include <vector>

#include "model_framework/bindings/BindedComponent.h"

namespace Branwick::inline LevelEditor {

class BindedIdentifiedBehaviourPicker : public BindedComponent {
public:
    using BindedComponent::BindedComponent;

    /// The ids on offer, in order.
    std::vector<std::string> Objects;

    void PropertyChanged(IModelProperty& property, IModel&) override;

protected:
    void OnWake() override;
};

/// Offers the bridges, or the tunnels, that a level may use.
class BridgePicker final : public BindedIdentifiedBehaviourPicker {
public:
    explicit BridgePicker(bool tunnels = false);
};

}
