// The binding of a dictionary: one row of key, value and remove button for each entry, in the order of the keys.
#pragma once

#include <optional>
#include <vector>

#include "model_framework/bindings/BindedComponent.h"
#include "platform/core/ObjectTemplate.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/InputField.h"

namespace Branwick::inline Mirrorcast {

class BindedDictionary;
class IDictionaryProperty;

/// The row's template fills in the three widgets.
class BindedDictionaryItem final : public Component {
public:
    Handle<Button> RemoveButton;
    Handle<InputField> KeyField, ValueField;

    Handle<Mirrorcast::BindedDictionary> BindedDictionary;
    std::string Key;

private:
    void OnWake() override;
};

/// The rows become children of its object.
class BindedDictionary final : public BindedComponent {
public:
    BindedDictionary(std::string propertyName, ObjectTemplate::Builder buildItem)
        : BindedComponent(std::move(propertyName)), _itemTemplate("Item", std::move(buildItem)) {}

    void PropertyChanged(IModelProperty& property, IModel&) override;

    void OnAddClick();
    void OnKeyChange(std::string key, const std::string& newKey);
    void OnValueChange(std::string key, const std::string& value);
    void OnRemoveKey(std::string key);

private:
    IDictionaryProperty& Dictionary() const;
    void Store(std::optional<std::string> remove, const std::string& key, const std::string& value);

    ObjectTemplate _itemTemplate;
    std::vector<Handle<BindedDictionaryItem>> _items;
};

}
