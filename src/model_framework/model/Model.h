// The root of a model tree. For one update window it collects the paths added, the nodes changed and the paths removed;
// between windows those can be read, and a change that reaches the root is refused with "State is readonly.".
#pragma once

#include "model_framework/format/BinaryReader.h"
#include "model_framework/model/ComplexModelProperty.h"
#include "model_framework/model/PathSet.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Branwick::inline Mirrorcast {

class Model : public ComplexModelProperty {
public:
    // Keeps every node of the current changed set in memory, even if another window opens meanwhile.
    class RemovedNodesHold {
    public:
        explicit RemovedNodesHold(Model& model) : _model(model) { ++_model._holds; }
        RemovedNodesHold(const RemovedNodesHold&) = delete;
        ~RemovedNodesHold() { --_model._holds; }

    private:
        Model& _model;
    };

    Model();

    // Makes this the root of its tree: every node gets its path and is reported added and changed.
    void Attach() { SetContainer(this, "", this); }

    void BeginUpdate();
    void EndUpdate() { _isReadonly = true; }
    bool IsReadonly() const { return _isReadonly; }

    const PathSet& AddedProperties() const { return _addedProperties; }
    const PathSet& RemovedProperties() const { return _removedProperties; }

    // May hold nodes that were removed in this window; those live until the next one opens.
    const std::vector<IModelProperty*>& ChangedProperties() const { return _changedPropertyInstances; }

    // Null for a path that leads to no node. A segment that cannot be a key of its dictionary throws here, and only
    // answers null in TryFindProperty, which is for paths from files.
    IModelProperty* FindProperty(std::string_view path);
    IModelProperty* TryFindProperty(std::string_view path);

    void PropertyAdded(std::string_view path);
    void PropertyChanged(IModelProperty& property);
    void PropertyRemoved(std::string_view path);

    // Holds a record that is leaving the tree until the next window opens.
    void KeepAlive(ComplexModelProperty& record);

    void SetIsChanged(bool value) final;
    void Serialize(BinaryWriter& writer) const override;

    /// Writes the tree, and writes it again with every record encoded anew once the writes since the last such have
    /// encoded much more than the stream is long: every piece holds on to the whole chunk of memory it lies in, so the
    /// records that stay the same while others change come to hold many chunks that are otherwise spent.
    void WriteKeepingLittle(BinaryWriter& writer) const;
    void Deserialize(BinaryReader& reader) override;

protected:
    static constexpr StoredLayout StreamLayout = StoredLayout::Root;

private:
    friend class BaseModelProperty;

    void EnterChanged(IModelProperty& property);
    void ReadChangedPath(std::string_view path);

    PathSet _addedProperties;
    std::vector<IModelProperty*> _changedPropertyInstances;
    std::vector<IModelProperty*> _leftChanged;  // nodes that left the tree in this window while they were changed
    PathSet _removedProperties;
    std::vector<std::shared_ptr<ComplexModelProperty>> _keptAlive;
    std::uint64_t _window;  // unique among all windows of all roots
    int _holds = 0;
    bool _isReadonly = false;
    mutable bool _isWrittenInWindow = false;     // some node of the tree has been written since the window opened
    mutable std::size_t _freshSinceRenewal = 0;  // bytes encoded by the writes since every record was last renewed
};

// One open window, closed again however the scope ends. For code outside the controller that writes the model.
class UpdateWindow {
public:
    explicit UpdateWindow(Model& model) : _model(model) { _model.BeginUpdate(); }
    UpdateWindow(const UpdateWindow&) = delete;
    ~UpdateWindow() { _model.EndUpdate(); }

private:
    Model& _model;
};

// The tree written out, into the buffer that the last tree was written into.
BinaryWriter WriteTree(const IModelProperty& node);
std::vector<std::uint8_t> WriteModel(const IModelProperty& node);

// The tree comes back unattached. Throws ModelReadError.
template <class TModel>
std::unique_ptr<TModel> ReadModel(std::span<const std::uint8_t> bytes) {
    BinaryReader reader(bytes);
    auto model = std::make_unique<TModel>();
    model->Deserialize(reader);
    return model;
}

}  // namespace Branwick::inline Mirrorcast
