/*
 * Carries values both ways between a widget and the property at its path. Bind registers with the
 * observer and shows the current value at once; SendValue checks an edit against the property and
 * sends it as an action, so the model changes only through the controller.
 */
#include "model_framework/bindings/BindedComponent.h"

#include "model_framework/controller/BindedValueActions.h"
#include "model_framework/model/Model.h"
#include "model_framework/model/ModelProperty.h"

namespace Branwick::inline Mirrorcast {

void BindedComponent::SetPropertyName(std::string path) {
    if (path == _propertyName)
        return;
    // Must come before the new path is stored, because the view is removed under the old one.
    Unbind();
    _propertyName = std::move(path);
    if (IsLive())
        Bind();
}

void BindedComponent::Bind() {
    Unbind();
    if (_propertyName.empty())
        return;
    _binded = ModelObserver;
    _binded->AddPropertyView(_propertyName, *this);
    Refresh();
}

void BindedComponent::Unbind() {
    // Emptying the handle first makes a second Unbind do nothing.
    if (IModelObserver* observer = std::exchange(_binded, {}).Get())
        observer->RemovePropertyView(_propertyName, *this);
}

IModelProperty* BindedComponent::Property() const {
    return _binded ? _binded->Model().TryFindProperty(_propertyName) : nullptr;
}

void BindedComponent::Refresh() {
    if (IModelProperty* property = Property())
        PropertyChanged(*property, _binded->Model());
}

void BindedComponent::SendValue(const std::string& text) {
    const auto* property = dynamic_cast<const IValueProperty*>(Property());
    if (property && property->Accepts(text))
        ActionSender->SendAction(UpdateBindedFieldValueAction{_propertyName, text});
    else
        Refresh();
}

}
