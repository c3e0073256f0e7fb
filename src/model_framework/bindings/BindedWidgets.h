// The bindings of single values. Each goes on the object of its kind of widget.
#pragma once

#include "model_framework/bindings/BindedComponent.h"

namespace Branwick {
class InputField;
}

namespace Branwick::inline Mirrorcast {

class BindedText final : public BindedComponent {
public:
    using BindedComponent::BindedComponent;
    void PropertyChanged(IModelProperty& property, IModel&) override;
};

class BindedToggle final : public BindedComponent {
public:
    explicit BindedToggle(std::string propertyName = {}, bool invert = false)
        : BindedComponent(std::move(propertyName)), _invert(invert) {}
    void PropertyChanged(IModelProperty& property, IModel&) override;

private:
    void OnWake() override;

    bool _invert;
};

class BindedSlider final : public BindedComponent {
public:
    using BindedComponent::BindedComponent;
    void PropertyChanged(IModelProperty& property, IModel&) override;

private:
    void OnWake() override;
};

/// A dropdown without options of its own lists the members of the property's enumeration.
class BindedDropdown final : public BindedComponent {
public:
    using BindedComponent::BindedComponent;
    void PropertyChanged(IModelProperty& property, IModel&) override;

private:
    void OnWake() override;
};

class BindedField final : public BindedComponent {
public:
    using BindedComponent::BindedComponent;
    void PropertyChanged(IModelProperty& property, IModel&) override;

    /// Ends an edit first: what was typed belongs to the property it was typed for.
    void Unbind() override;

    /// Leaves a field alone while it is typed in.
    static void SetInputFieldValue(InputField& field, const std::string& value);

private:
    void OnWake() override;
};

}
