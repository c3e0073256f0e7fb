// What every node of the model tree has: a dotted path, a container, the root it reports to and a changed flag.
// Nodes are known by their address, so they are neither copied nor moved.
//
// A node of a tree is changed until the next window of its root opens. Its flag counts only for the window in which it
// was reported, so opening a window clears every flag of the one before without touching the nodes.
#pragma once

#include "model_framework/Forward.h"

#include <cstddef>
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

    bool IsChanged() const;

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
        // Only the root overrides SetIsChanged, and the root is no leaf, list or dictionary.
        if (_container && !IsChanged())
            ReportChanged();
    }

    /// Whatever changes the bytes of a node calls this, before the next write: records keep their written bytes
    /// (see ComplexModelProperty) for as long as nothing below them has called it. An unwritten node's containers are
    /// all unwritten too, so the walk stops at the first.
    void MarkUnwritten() {
        if (_isWritten)
            MarkWrittenChanged();
    }
    bool IsWritten() const { return _isWritten; }

    // For a leaf whose value lies in its record's block: where the value is, counted from the leaf's own address. It
    // is kept here, beside what a change reads and writes, so that a write to such a leaf takes one line of memory.
    // Nodes are neither copied nor moved, so it holds for the node's life.
    template <class T>
    void PointAtSlot(T& slot) {
        const std::ptrdiff_t offset = reinterpret_cast<char*>(&slot) - reinterpret_cast<char*>(this);
        if (offset != std::int16_t(offset))
            RefuseFarSlot();
        _slot = std::int16_t(offset);
    }
    template <class T>
    T& SlotValue() const {
        return *reinterpret_cast<T*>(const_cast<char*>(reinterpret_cast<const char*>(this)) + _slot);
    }

private:
    friend class IModelPropertyContainer;
    friend class IModelObserver;
    friend class Model;

    void ReportChanged();
    void MarkWrittenChanged();
    // Before the node leaves its root: keeps the flag as it is in the root's current window.
    void LeaveRoot();
    [[noreturn]] static void RefuseFarSlot();

    // What a change reads and writes comes first, beside the table of virtual functions, so that it shares a line of
    // memory: every pass of the simulation changes thousands of nodes.
    IModelPropertyContainer* _container = nullptr;
    IModel* _model = nullptr;
    std::uint64_t _reportedInWindow = 0;  // lets the root keep its changed set without hashing
    bool _isChanged = false;              // counts only while _reportedInWindow is its root's window
    mutable bool _isWritten = false;      // nothing has changed since the node was last written
    std::int16_t _slot = 0;
    std::uint32_t _viewsOfObserver = 0;
    // The views of this node's path, as the observer with that id last found them, so that a change need not look its
    // path up. A new path forgets them.
    void* _views = nullptr;
    std::string _name;
};

}  // namespace Branwick::inline Mirrorcast
