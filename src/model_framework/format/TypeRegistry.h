// Knows every type name that may appear in a stream and how such a value is laid out, which is all it takes to step
// over a stored field that its record no longer has.
#pragma once

#include "model_framework/Forward.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Branwick::inline Mirrorcast {

enum class StoredLayout {
    Bytes,
    Character,
    Text,
    GridValue,
    Direction,
    PlainRecord,
    Leaf,
    List,
    Dictionary,
    Record,
    Root
};

struct StoredType {
    std::string Name;
    StoredLayout Layout = StoredLayout::Bytes;
    std::size_t Size = 0;                 // of Bytes and GridValue
    std::vector<StoredType> Arguments{};  // of Leaf, List and Dictionary

    bool IsNode() const { return Layout >= StoredLayout::Leaf; }
    void Skip(BinaryReader& reader) const;
};

// Makes one of the game's types known for as long as the program runs. The declaring macros each hold one.
struct TypeRegistration {
    TypeRegistration(std::string name, StoredLayout layout, std::size_t size = 0);
};

// Replacements tried, in the order they were added, on the type name of a record's field that is not known as stored.
class TypeRemappingTable {
public:
    TypeRemappingTable();

    // A second row for the same old text takes the place of the first.
    void Add(std::string oldText, std::string newText);

    std::optional<StoredType> Resolve(std::string name) const;

private:
    std::vector<std::pair<std::string, std::string>> _rows;
};

namespace TypeRegistry {

TypeRemappingTable& Remapping();

// The type of a plain record's field, and of a record's field (which is remapped and must be a node).
// Both throw ModelReadError for any other name.
StoredType ResolveValue(std::string_view name);
StoredType ResolveNode(std::string_view name);

}  // namespace TypeRegistry

}  // namespace Branwick::inline Mirrorcast
