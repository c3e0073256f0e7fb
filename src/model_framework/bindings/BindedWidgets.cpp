/*
 * Binds single values to labels, toggles, sliders, dropdowns and text fields. Each editable widget
 * subscribes to its own control in OnWake and passes edits to SendValue as text; PropertyChanged
 * brings the stored value back. Controls are set silently on that way back, so that showing a
 * value does not count as an edit and send another action.
 */
#include "model_framework/bindings/BindedWidgets.h"

#include "model_framework/model/ModelProperty.h"
#include "platform/core/Numbers.h"
#include "platform/ui/controls/Dropdown.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/Toggle.h"

namespace Branwick::inline Mirrorcast {
namespace {

// Only for properties that have a number: one that is no IValueProperty throws std::bad_cast.
double NumberOf(const IModelProperty& property) {
    return dynamic_cast<const IValueProperty&>(property).ToNumber().value();
}

/// An absent text is shown empty, lest the word for it be stored.
std::string TextOf(const IModelProperty& property) {
    const auto* text = dynamic_cast<const ModelProperty<std::string>*>(&property);
    return text ? text->V() : property.ToString();
}

}

void BindedText::PropertyChanged(IModelProperty& property, IModel&) {
    Object().Get<Label>().SetText(TextOf(property));
}

void BindedToggle::OnWake() {
    // With _invert set, switching on sends "False", and a stored 0 shows as on. Both directions
    // apply the same comparison, so they cancel out.
    Object().Get<Toggle>().Changed.Subscribe(*this, [this](bool on) { SendValue(on != _invert ? "True" : "False"); });
}

void BindedToggle::PropertyChanged(IModelProperty& property, IModel&) {
    Object().Get<Toggle>().SetValueSilently((NumberOf(property) != 0) != _invert);
}

void BindedSlider::OnWake() {
    Object().Get<Slider>().Changed.Subscribe(*this, [this](float value) { SendValue(FloatToString(value)); });
}

void BindedSlider::PropertyChanged(IModelProperty& property, IModel&) {
    Object().Get<Slider>().SetValueSilently(static_cast<float>(NumberOf(property)));
}

void BindedDropdown::OnWake() {
    Object().Get<Dropdown>().Changed.Subscribe(*this, [this](int index) { SendValue(std::to_string(index)); });
}

void BindedDropdown::PropertyChanged(IModelProperty& property, IModel&) {
    Dropdown& dropdown = Object().Get<Dropdown>();
    // Filled only while empty, so options set beforehand are kept and the enumeration is listed
    // once. The index sent back is then the member's position.
    if (dropdown.Options().empty()) {
        std::vector<std::string> names;
        for (const EnumMember& member : dynamic_cast<IValueProperty&>(property).Enumeration())
            names.emplace_back(member.Name);
        dropdown.SetOptions(std::move(names));
    }
    dropdown.SetValueSilently(TruncateToInt(NumberOf(property)));
}

void BindedField::OnWake() {
    Object().Get<InputField>().EditEnded.Subscribe(*this, [this](const std::string& text) { SendValue(text); });
}

void BindedField::PropertyChanged(IModelProperty& property, IModel&) {
    SetInputFieldValue(Object().Get<InputField>(), TextOf(property));
}

void BindedField::Unbind() {
    // Must run before the base class lets go of the observer: SendValue finds the property through
    // it, and text arriving later would be dropped.
    if (IsLive())
        Object().Get<InputField>().EndEdit();
    BindedComponent::Unbind();
}

void BindedField::SetInputFieldValue(InputField& field, const std::string& value) {
    // Overwriting a focused field would wipe out what the user is typing.
    if (!field.IsFocused())
        field.SetValueSilently(value);
}

}
