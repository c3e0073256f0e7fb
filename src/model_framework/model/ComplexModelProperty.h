// A record of the model tree. It declares each field once; its paths, its stream form and its type name follow:
//
//     class Signal : public ComplexModelProperty {
//     public:
//         MODEL_RECORD(Signal);
//         ModelProperty<bool> MODEL_FIELD(IsClear, true);
//         ListModelProperty<int> MODEL_FIELD(Cells);
//     };
//
// A record is read by making it with its default constructor and filling that in, so every record needs one.
#pragma once

#include "model_framework/format/BinaryWriter.h"
#include "model_framework/format/TypeNames.h"
#include "model_framework/format/TypeRegistry.h"
#include "model_framework/model/IModelPropertyContainer.h"

#include <memory>
#include <type_traits>
#include <vector>

#define MODEL_RECORD(Class)                                         \
    static std::string TypeName() {                                 \
        return ::Branwick::TypeNames::Game(#Class);                 \
    }                                                               \
    static inline const ::Branwick::TypeRegistration Registration { \
        ::Branwick::TypeNames::Game(#Class), StreamLayout           \
    }

// Follows the field's type. Further arguments go to the field's constructor.
#define MODEL_FIELD(Name, ...)                      \
    Name{__VA_ARGS__};                              \
    [[no_unique_address]] FieldEntry _field##Name { \
        *this, #Name, Name                          \
    }

namespace Branwick::inline Mirrorcast {

// Records in lists and dictionaries are shared, so that the root and the observer can keep a removed one alive.
class ComplexModelProperty : public IModelPropertyContainer, public std::enable_shared_from_this<ComplexModelProperty> {
public:
    // For files written before a type was renamed: TypeRemapping().Add("OldName", "NewName").
    static TypeRemappingTable& TypeRemapping() { return TypeRegistry::Remapping(); }

    IModelProperty* GetProperty(std::string_view name) override;
    void SetContainer(IModelPropertyContainer* container, std::string name, IModel* model) override;
    void Serialize(BinaryWriter& writer) const override;

    // Stored fields the record lacks are skipped. A field the stream lacks is left as its own type's default
    // constructor makes it, without the value the record gives it.
    void Deserialize(BinaryReader& reader) override;

protected:
    static constexpr StoredLayout StreamLayout = StoredLayout::Record;

    // Enters a field in its record's table as the record is constructed.
    struct FieldEntry {
        template <class Node>
        FieldEntry(ComplexModelProperty& record, std::string_view name, Node& node) {
            static_assert(std::is_base_of_v<IModelProperty, Node>,
                          "A field should implement IModelProperty interface.");
            static const FieldType type{Node::TypeName(), &Renew<Node>};
            record.AddField({name, &node, &type});
        }
    };

    // Where a record repairs or refuses what was read into it.
    virtual void AfterRead() {}

    void ForEachChild(const ChildVisitor& visit) final;

private:
    struct FieldType {
        std::string Name;
        void (*Renew)(IModelProperty&);
    };

    struct Field {
        std::string_view Name;
        IModelProperty* Node;
        const FieldType* Type;
    };

    // A leaf whose value lies in its record's block keeps its slot.
    template <class Node>
    static void Renew(IModelProperty& property) {
        Node* const node = static_cast<Node*>(&property);
        if constexpr (std::is_default_constructible_v<Node>) {
            std::destroy_at(node);
            std::construct_at(node);
        } else {
            typename Node::Slot& slot = node->SlotOf();
            std::destroy_at(node);
            std::construct_at(node, slot);
            Node::Clear(slot);
        }
    }

    void AddField(const Field& field);
    std::size_t FieldIndex(std::string_view name) const;
    void WriteFields(BinaryWriter& writer) const;

    std::vector<Field> _fields;
    // The record's bytes as last written while it was part of a tree; good for as long as it stays written. A tree is
    // written by one thread at a time.
    mutable BinaryWriter::Pieces _written;
};

}  // namespace Branwick::inline Mirrorcast
