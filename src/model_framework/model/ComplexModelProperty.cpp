/*
 * Finds, writes and reads the fields of a record by name, so stored fields may come in any order,
 * be missing or be unknown. Writing goes through a cache: inside a tree, a record's bytes are kept
 * in _written and spliced into later streams until a change below clears its written mark. Reading
 * matches each stored field by name and type, steps over those that do not fit and renews the
 * fields that were not read.
 */
#include "model_framework/model/ComplexModelProperty.h"

#include "model_framework/format/BinaryReader.h"
#include "model_framework/format/BinaryWriter.h"
#include "model_framework/model/Model.h"

#include <algorithm>
#include <utility>

namespace Branwick::inline Mirrorcast {

namespace {

constexpr std::size_t UsualFieldCount = 16;

}  // namespace

IModelProperty* ComplexModelProperty::GetProperty(std::string_view name) {
    const std::size_t index = FieldIndex(name);
    return index < _fields.size() ? _fields[index].Node : nullptr;
}

void ComplexModelProperty::SetContainer(IModelPropertyContainer* container, std::string name, IModel* model) {
    // This comes before the base call, which replaces the root: afterwards Root() would no longer
    // give the tree being left.
    if (Root() && Root() != model)
        Root()->KeepAlive(*this);
    IModelPropertyContainer::SetContainer(container, std::move(name), model);
}

// Most of a level is records that have not changed since it was last written, so a record that belongs to a tree keeps
// its bytes and gives them again. The root changes with every window and is written anew.
void ComplexModelProperty::Serialize(BinaryWriter& writer) const {
    if (!Root() || Root() == this) {
        // A record outside any tree hears of no change below it, nor does any record round it.
        writer.IsUnkeepable() |= !Root();
        _written.clear();
        WriteFields(writer);
        return;
    }
    // The written mark alone is not enough: WriteFields sets it even when the bytes turn out
    // unkeepable, and then _written is left empty.
    if (IsWritten() && !_written.empty() && !writer.RenewsAll()) {
        writer.Splice(_written);
        return;
    }
    // The flag is lowered so that after WriteFields it speaks for this record's content alone. An
    // unkeepable sibling written earlier thus does not cost this record its bytes, and the last
    // line passes either cause on to the record around it.
    const bool outerIsUnkeepable = std::exchange(writer.IsUnkeepable(), false);
    const std::size_t mark = writer.Mark();
    WriteFields(writer);
    writer.KeepSince(mark, _written);
    if (writer.IsUnkeepable())
        _written.clear();
    writer.IsUnkeepable() |= outerIsUnkeepable;
}

void ComplexModelProperty::WriteFields(BinaryWriter& writer) const {
    BaseModelProperty::Serialize(writer);
    writer.WriteCount(_fields.size());
    for (const Field& field : _fields) {
        writer.WriteString(field.Name);
        writer.WriteString(field.Type->Name);
        field.Node->Serialize(writer);
    }
}

void ComplexModelProperty::Deserialize(BinaryReader& reader) {
    const BinaryReader::Nesting nesting(reader);
    BaseModelProperty::Deserialize(reader);

    std::vector<bool> wasRead(_fields.size());
    for (int left = reader.ReadCount(); left > 0; --left) {
        const std::size_t index = FieldIndex(reader.ReadString());
        const std::string_view typeName = reader.ReadString();
        const bool isField = index < _fields.size();

        // An equal type name saves the lookup. Otherwise the name is resolved, since an older name
        // may be remapped to the field's present type, and the field is then read as usual. Any
        // other type is skipped in full, which leaves the reader at the next field's name.
        if (!isField || _fields[index].Type->Name != typeName) {
            const StoredType stored = TypeRegistry::ResolveNode(typeName);
            if (!isField || _fields[index].Type->Name != stored.Name) {
                stored.Skip(reader);
                continue;
            }
        }
        _fields[index].Node->Deserialize(reader);
        wasRead[index] = true;
    }

    // A field that was absent or stored under another type is renewed, so after reading no field
    // has been passed over.
    for (std::size_t index = 0; index < _fields.size(); ++index)
        if (!wasRead[index])
            _fields[index].Type->Renew(*_fields[index].Node);
    AfterRead();
}

void ComplexModelProperty::ForEachChild(const ChildVisitor& visit) {
    for (const Field& field : _fields)
        visit(field.Name, *field.Node);
}

void ComplexModelProperty::AddField(const Field& field) {
    _fields.reserve(UsualFieldCount);
    _fields.push_back(field);
}

// An unknown name gives _fields.size(), which callers must test for before they use the index.
std::size_t ComplexModelProperty::FieldIndex(std::string_view name) const {
    return std::size_t(std::ranges::find(_fields, name, &Field::Name) - _fields.begin());
}

}  // namespace Branwick::inline Mirrorcast
