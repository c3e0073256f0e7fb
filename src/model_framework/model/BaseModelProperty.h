// What every node of the model tree has: a dotted path, a container, the root it reports to and a changed flag.
// Nodes are known by their address, so they are neither copied nor moved.
#pragma once

#include "model_framework/Forward.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Branwick::inline Mirrorcast {

class BaseModelProperty {
public:
    BaseModelProperty() = default;
    BaseModelProperty(const BaseModelProperty&) = delete;
    BaseModelProperty& operator=(const BaseModelProperty&) = delete;
    virtual ~BaseModelProperty() = default;

    // The path from the root, given when the node is attached. A removed node keeps its last one.
    const std::string& Name() const { return _name; }
    IModelPropertyContainer* Container() const { return _container; }
    IModel* Root() const { return _model; }

    bool IsChanged() const { return _isChanged; }

    // Setting the flag marks the ancestors too and reports to the root. A node without a container ignores it.
    virtual void SetIsChanged(bool value);

    // Attaches the node and all below it, gives them new paths or, without a model, detaches them.
    virtual void SetContainer(IModelPropertyContainer* container, std::string name, IModel* model);

    virtual void Serialize(BinaryWriter& writer) const;

    // Replaces the content of a node that is not attached, changed flag included. Throws ModelReadError.
    virtual void Deserialize(BinaryReader& reader);

    // A value's text, as bound widgets show it. Other nodes answer with their path.
    virtual std::string ToString() const { return _name; }

    virtual IModelPropertyContainer* AsContainer() { return nullptr; }

protected:
    void MarkChanged() {
        MarkUnwritten();
        if (!_isChanged && _container)
            SetIsChanged(true);
    }

    /// Whatever changes the bytes of a node calls this, before the next write: records keep their written bytes
    /// (see ComplexModelProperty) for as long as nothing below them has called it. An unwritten node's containers are
    /// all unwritten too, so the walk stops at the first.
    void MarkUnwritten() {
        if (_isWritten)
            MarkWrittenChanged();
    }
    bool IsWritten() const { return _isWritten; }

private:
    friend class IModelPropertyContainer;
    friend class IModelObserver;
    friend class Model;

    void ReportChanged();
    void MarkWrittenChanged();

    std::string _name;
    IModelPropertyContainer* _container = nullptr;
    IModel* _model = nullptr;
    std::uint64_t _reportedInWindow = 0;  // lets the root keep its changed set without hashing
    // The views of this node's path, as the observer with that id last found them, so that a change need not look its
    // path up. A new path forgets them.
    void* _views = nullptr;
    std::uint32_t _viewsOfObserver = 0;
    bool _isChanged = false;
    mutable bool _isWritten = false;  // nothing has changed since the node was last written
};

}  // namespace Branwick::inline Mirrorcast
