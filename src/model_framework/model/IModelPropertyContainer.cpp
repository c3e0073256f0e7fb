/*
 * Carries a change of root, or of the changed flag, from a container down through its children.
 * Elements are bound only while the container has a root: SetContainer with a model binds them all
 * under fresh paths, and without one it releases them. A child held by two containers belongs to
 * the one that Container() names, so the other leaves it alone when letting go.
 */
#include "model_framework/model/IModelPropertyContainer.h"

namespace Branwick::inline Mirrorcast {

void IModelPropertyContainer::MarkChildrenChanged() {
    ForEachChild([](std::string_view, IModelProperty& child) {
        // Lowered first, so that a child already marked goes from unchanged to changed again.
        child.SetIsChanged(false);
        child.SetIsChanged(true);
        if (auto* container = child.AsContainer())
            container->MarkChildrenChanged();
    });
}

// A container is reported added before its children and removed after them.
void IModelPropertyContainer::SetContainer(IModelPropertyContainer* container, std::string name, IModel* model) {
    if (model) {
        // Sets the name and root that RebindElements reads, so it has to come first.
        BaseModelProperty::SetContainer(container, std::move(name), model);
        RebindElements();
        return;
    }
    if (Root())
        ForEachChild([this](std::string_view, IModelProperty& child) {
            if (child.Container() == this)
                child.SetContainer(this, child.Name(), nullptr);
        });
    BaseModelProperty::SetContainer(container, std::move(name), nullptr);
}

void IModelPropertyContainer::BindElement(std::string_view segment, IModelProperty& element) {
    if (Root())
        element.SetContainer(this, PathOf(segment), Root());
}

void IModelPropertyContainer::UnbindElement(IModelProperty& element) {
    if (element.Container() == this)
        element.SetContainer(nullptr, element.Name(), nullptr);
}

void IModelPropertyContainer::RebindElements() {
    if (Root())
        ForEachChild([this](std::string_view segment, IModelProperty& child) { BindElement(segment, child); });
}

void IModelPropertyContainer::UnbindElements() {
    ForEachChild([this](std::string_view, IModelProperty& child) { UnbindElement(child); });
}

void IModelPropertyContainer::AbandonElement(IModelProperty& element) {
    if (element.Container() != this)
        return;
    element._container = nullptr;
    ForgetRoot(element);
}

void IModelPropertyContainer::ForgetRoot(IModelProperty& node) {
    // LeaveRoot is called while _model is still set.
    if (node._model)
        node.LeaveRoot();
    node._model = nullptr;
    if (auto* container = node.AsContainer())
        container->ForEachChild([](std::string_view, IModelProperty& child) { ForgetRoot(child); });
}

// Under "Lamps" the segment "3" gives "Lamps.3"; under an unnamed container it stays "3".
std::string IModelPropertyContainer::PathOf(std::string_view segment) const {
    std::string path;
    path.reserve(Name().size() + 1 + segment.size());
    if (!Name().empty())
        path.append(Name()).push_back('.');
    path.append(segment);
    return path;
}

}  // namespace Branwick::inline Mirrorcast
