#include "model_framework/model/Model.h"

#include "model_framework/format/BinaryWriter.h"

#include <atomic>
#include <stdexcept>
#include <utility>

namespace Branwick::inline Mirrorcast {

namespace {

std::uint64_t NextWindow() {
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

// Follows a path downwards, showing each node on the way to the visitor.
IModelProperty* Follow(IModelProperty& root, std::string_view path, auto visit) {
    IModelProperty* node = &root;
    for (bool more = !path.empty(); more;) {
        const std::size_t stop = path.find('.');
        IModelPropertyContainer* const container = node->AsContainer();
        node = container ? container->GetProperty(path.substr(0, stop)) : nullptr;
        if (!node)
            return nullptr;
        visit(*node);
        more = stop != path.npos;
        path.remove_prefix(more ? stop + 1 : 0);
    }
    return node;
}

void WritePaths(BinaryWriter& writer, const PathSet& paths) {
    writer.WriteCount(paths.size());
    for (const std::string& path : paths)
        writer.WriteString(path);
}

// In memory, besides the text: the text's own record, the set's entry for it, and two pointers.
constexpr std::size_t PathSize = sizeof(std::string) + sizeof(std::string_view) + 2 * sizeof(void*);

void ReadPaths(BinaryReader& reader, PathSet& paths) {
    for (int left = reader.ReadCountOrNone(); left > 0; --left) {
        reader.Allot(PathSize);
        paths.Add(reader.ReadString());
    }
}

}  // namespace

Model::Model() : _window(NextWindow()) {}

// The flags of the window before lapse with it. A node that was written meanwhile wrote its flag as set, so it is
// marked unwritten, and the nodes that have left the tree no longer know the window, so theirs are cleared. So are the
// flags of a tree that is not attached, as one read back is: its nodes know no root and so no window.
void Model::BeginUpdate() {
    _isReadonly = false;
    if (Root() != this) {
        for (IModelProperty* property : _changedPropertyInstances) {
            property->MarkUnwritten();
            property->_isChanged = false;
        }
    } else if (std::exchange(_isWrittenInWindow, false)) {
        for (IModelProperty* property : _changedPropertyInstances)
            property->MarkUnwritten();
    }
    for (IModelProperty* property : _leftChanged) {
        property->MarkUnwritten();
        property->_isChanged = false;
    }
    _leftChanged.clear();

    _addedProperties.Clear();
    _changedPropertyInstances.clear();
    _removedProperties.Clear();
    _window = NextWindow();
    if (_holds == 0)
        _keptAlive.clear();
}

IModelProperty* Model::FindProperty(std::string_view path) {
    return Follow(*this, path, [](IModelProperty&) {});
}

IModelProperty* Model::TryFindProperty(std::string_view path) {
    try {
        return FindProperty(path);
    } catch (const std::logic_error&) {
        return nullptr;
    }
}

void Model::PropertyAdded(std::string_view path) {
    _addedProperties.Add(path);
    SetIsChanged(true);
}

void Model::PropertyChanged(IModelProperty& property) {
    EnterChanged(property);
    SetIsChanged(true);
}

void Model::PropertyRemoved(std::string_view path) {
    _removedProperties.Add(path);
    SetIsChanged(true);
}

void Model::KeepAlive(ComplexModelProperty& record) {
    if (auto shared = record.weak_from_this().lock(); shared && &record != this)
        _keptAlive.push_back(std::move(shared));
}

void Model::SetIsChanged(bool value) {
    if (value != IsChanged())
        BaseModelProperty::SetIsChanged(value);
    if (_isReadonly)
        throw std::logic_error("State is readonly.");
}

void Model::EnterChanged(IModelProperty& property) {
    if (std::exchange(property._reportedInWindow, _window) != _window)
        _changedPropertyInstances.push_back(&property);
}

void Model::Serialize(BinaryWriter& writer) const {
    ComplexModelProperty::Serialize(writer);
    WritePaths(writer, _addedProperties);
    writer.WriteCount(_changedPropertyInstances.size());
    for (const IModelProperty* property : _changedPropertyInstances)
        writer.WriteString(property->Name());
    WritePaths(writer, _removedProperties);
}

void Model::WriteKeepingLittle(BinaryWriter& writer) const {
    Serialize(writer);
    _freshSinceRenewal += writer.FreshSize();
    if (_freshSinceRenewal > 2 * writer.Size() + 4 * BinaryWriter::LargestChunk) {
        writer.RenewAll();
        Serialize(writer);
        _freshSinceRenewal = writer.FreshSize();
    }
}

void Model::Deserialize(BinaryReader& reader) {
    ComplexModelProperty::Deserialize(reader);
    ReadPaths(reader, _addedProperties);
    for (int left = reader.ReadCountOrNone(); left > 0; --left) {
        reader.Allot(PathSize);
        ReadChangedPath(reader.ReadString());
    }
    ReadPaths(reader, _removedProperties);
}

void Model::ReadChangedPath(std::string_view path) {
    if (!TryFindProperty(path))
        return;

    // An unattached tree does not tell its root of removals, so the records on the way are held from the start.
    IModelProperty* const property = Follow(*this, path, [this](IModelProperty& node) {
        auto* const record = node.AsContainer() ? dynamic_cast<ComplexModelProperty*>(&node) : nullptr;
        if (record && (_keptAlive.empty() || _keptAlive.back().get() != record))
            KeepAlive(*record);
    });
    property->_name = path;
    EnterChanged(*property);
}

BinaryWriter WriteTree(const IModelProperty& node) {
    BinaryWriter writer = BinaryWriter::ReusingBuffer();
    if (const auto* root = dynamic_cast<const Model*>(&node); root && root->Root() == root)
        root->WriteKeepingLittle(writer);
    else
        node.Serialize(writer);
    return writer;
}

std::vector<std::uint8_t> WriteModel(const IModelProperty& node) {
    return WriteTree(node).Bytes();
}

}  // namespace Branwick::inline Mirrorcast
