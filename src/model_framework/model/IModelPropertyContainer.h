// A node with children: a record, a list or a dictionary.
#pragma once

#include "model_framework/model/BaseModelProperty.h"

#include <functional>

namespace Branwick::inline Mirrorcast {

class IModelPropertyContainer : public BaseModelProperty {
public:
    // The child node under one path segment; null when there is none, or when it is a plain value.
    virtual IModelProperty* GetProperty(std::string_view name) = 0;

    // Marks everything below changed.
    void MarkChildrenChanged();

    void SetContainer(IModelPropertyContainer* container, std::string name, IModel* model) override;
    IModelPropertyContainer* AsContainer() final { return this; }

protected:
    using ChildVisitor = std::function<void(std::string_view segment, IModelProperty& child)>;

    virtual void ForEachChild(const ChildVisitor& visit) = 0;

    // For the elements of lists and dictionaries. They get their paths only once the container has a root.
    void BindElement(std::string_view segment, IModelProperty& element);
    void UnbindElement(IModelProperty& element);
    void RebindElements();
    void UnbindElements();

    // For a container's destructor: an element that someone else still holds must not point back into the tree.
    void AbandonElement(IModelProperty& element);

private:
    std::string PathOf(std::string_view segment) const;
    static void ForgetRoot(IModelProperty& node);
};

}  // namespace Branwick::inline Mirrorcast
