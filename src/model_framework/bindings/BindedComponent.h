// Connects a widget to the property at a path: it hears the property's changes while it is enabled, and sends edits as
// actions. It never writes the model.
#pragma once

#include <string>

#include "model_framework/view/IModelObserver.h"
#include "platform/core/SceneObject.h"

namespace Branwick::inline Mirrorcast {

class BindedComponent : public Component, public IPropertyView {
public:
    /// Set once per level, before any bound component is enabled.
    static inline Handle<IActionSender> ActionSender;
    static inline Handle<IModelObserver> ModelObserver;

    explicit BindedComponent(std::string propertyName = {}) : _propertyName(std::move(propertyName)) {}

    /// Empty for none.
    const std::string& PropertyName() const { return _propertyName; }
    void SetPropertyName(std::string path);

    virtual void Bind();
    virtual void Unbind();

protected:
    void OnEnable() override { Bind(); }
    void OnDisable() override { Unbind(); }

    /// Null while the path leads nowhere.
    IModelProperty* Property() const;
    /// Shows the stored value, if there is one.
    void Refresh();
    /// Nothing is sent for text that the property could not take; the widget then shows the stored value again.
    void SendValue(const std::string& text);

private:
    std::string _propertyName;
    Handle<IModelObserver> _binded;
};

template <class TModel, class TProperty>
class TypedBindedComponent : public BindedComponent {
public:
    using BindedComponent::BindedComponent;

    void PropertyChanged(IModelProperty& property, IModel& model) final {
        PropertyChanged(dynamic_cast<TProperty&>(property), dynamic_cast<TModel&>(model));
    }
    virtual void PropertyChanged(TProperty& property, TModel& model) = 0;
};

}
