/*
 * Turns type names from a stream into layouts, and uses those layouts to step over values without
 * building them. One table, shared by the whole program, holds the built-in types and whatever
 * each TypeRegistration adds; generic names are not stored there but taken apart and checked on
 * demand. ResolveNode also tries the remapping rows, while ResolveValue takes a name only as it
 * stands. StoredType::Skip then walks the value, resolving further names as it meets them in
 * records, so types must be registered before a stream that names them is read.
 */
#include "model_framework/format/TypeRegistry.h"

#include "model_framework/format/BinaryReader.h"
#include "model_framework/format/TypeNames.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <map>

namespace Branwick::inline Mirrorcast {

namespace {

using NamedTypes = std::map<std::string, StoredType, std::less<>>;

// The game's deepest name is a dictionary of records: one level.
constexpr int MaxGenericDepth = 16;
constexpr std::size_t MaxNameInMessage = 300;
constexpr int RootPathLists = 3;

NamedTypes BuiltInTypes() {
    using namespace TypeNames;
    using enum StoredLayout;
    const StoredType types[] = {
        {Standard("Boolean"), Bytes, 1},
        {Standard("Byte"), Bytes, 1},
        {Standard("SByte"), Bytes, 1},
        {Standard("Int16"), Bytes, 2},
        {Standard("UInt16"), Bytes, 2},
        {Standard("Int32"), Bytes, 4},
        {Standard("UInt32"), Bytes, 4},
        {Standard("Int64"), Bytes, 8},
        {Standard("UInt64"), Bytes, 8},
        {Standard("Single"), Bytes, 4},
        {Standard("Double"), Bytes, 8},
        {Standard("Decimal"), Bytes, 16},
        {Standard("Char"), Character},
        {Standard("String"), Text},
        {Grid("Vector2I"), GridValue, 8},
        {Grid("Vector4I"), GridValue, 16},
        {Grid("DirectionMask"), GridValue, 4},
        {Grid("Direction"), StoredLayout::Direction},
        {TypeNames::Runtime("Vector3"), PlainRecord},
    };
    NamedTypes named;
    // Types without a size in the table above have a length that only the stream can tell, so Skip
    // reads their content to find the end.
    for (const StoredType& type : types)
        named.emplace(type.Name, type);
    return named;
}

// The table is built on first use because registrations run during static initialisation, in no
// fixed order between source files. A plain global could still be unbuilt when the first of them
// arrives.
NamedTypes& Known() {
    static NamedTypes types = BuiltInTypes();
    return types;
}

// The texts inside the second level of square brackets.
std::vector<std::string_view> TypeArguments(std::string_view name) {
    // For D[[A],[L[[C]]]] this gives A and L[[C]]: the inner brackets reach depths 3 and 4, so
    // they neither start nor end an argument. The results are views into the given name and last
    // no longer than it does.
    std::vector<std::string_view> arguments;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '[' && ++depth == 2)
            start = i + 1;
        else if (name[i] == ']' && depth-- == 2)
            arguments.push_back(name.substr(start, i - start));
    }
    return arguments;
}

// Rebuilds the name from its arguments and compares the whole text, so a wrong argument count,
// stray brackets or another module give no layout.
std::optional<StoredLayout> GenericLayout(std::string_view name, const std::vector<std::string_view>& arguments) {
    if (arguments.size() == 1 && name == TypeNames::Generic(TypeNames::Leaf, {arguments[0]}))
        return StoredLayout::Leaf;
    if (arguments.size() == 1 && name == TypeNames::Generic(TypeNames::List, {arguments[0]}))
        return StoredLayout::List;
    if (arguments.size() == 2 && name == TypeNames::Generic(TypeNames::Dictionary, {arguments[0], arguments[1]}))
        return StoredLayout::Dictionary;
    return std::nullopt;
}

std::optional<StoredType> FindType(std::string_view name, int depth = 0) {
    if (const auto found = Known().find(name); found != Known().end())
        return found->second;

    const auto arguments = TypeArguments(name);
    const auto layout = GenericLayout(name, arguments);
    // The depth starts at 0, so up to sixteen generics may lie inside one another. The limit keeps
    // a name from a stream from driving the recursion arbitrarily deep.
    if (!layout || depth >= MaxGenericDepth)
        return std::nullopt;

    StoredType type{std::string(name), *layout};
    for (const std::string_view argumentName : arguments) {
        auto argument = FindType(argumentName, depth + 1);
        if (!argument)
            return std::nullopt;
        type.Arguments.push_back(std::move(*argument));
    }
    return type;
}

// Each search goes on behind the last match, so a new text that contains the old one is not
// replaced again. An empty old text leaves the text as it is; it would otherwise match at the
// start forever.
std::string Replaced(std::string_view text, std::string_view oldText, std::string_view newText) {
    std::string result;
    for (std::size_t at; !oldText.empty() && (at = text.find(oldText)) != text.npos;) {
        result.append(text.substr(0, at)).append(newText);
        text.remove_prefix(at + oldText.size());
    }
    return result.append(text);
}

[[noreturn]] void RefuseType(std::string_view problem, std::string_view name) {
    throw ModelReadError(fmt::format("{}: {}", problem, name.substr(0, MaxNameInMessage)));
}

void SkipFields(BinaryReader& reader, StoredType (*resolve)(std::string_view)) {
    for (int left = reader.ReadCount(); left > 0; --left) {
        reader.ReadString();
        resolve(reader.ReadString()).Skip(reader);
    }
}

// One item is one value of each part in turn: a leaf is a single item, and a dictionary entry is
// its key followed by its value.
void SkipItems(BinaryReader& reader, int count, const std::vector<StoredType>& parts) {
    for (; count > 0; --count)
        for (const StoredType& part : parts)
            part.Skip(reader);
}

void SkipPathLists(BinaryReader& reader) {
    for (int list = 0; list < RootPathLists; ++list)
        for (int left = reader.ReadCountOrNone(); left > 0; --left)
            reader.ReadString();
}

// The first byte of a UTF-8 sequence tells its length by its leading ones.
void SkipCharacter(BinaryReader& reader) {
    // A byte of 0xE2 has three leading ones, so two more bytes follow. A plain ASCII byte has
    // none, and the maximum turns the resulting -1 into 0.
    const int length = std::countl_one(reader.Read<std::uint8_t>());
    reader.Skip(std::size_t(std::max(length - 1, 0)));
}

void SkipDirection(BinaryReader& reader) {
    reader.Skip(sizeof(std::int32_t));
    reader.ReadString();
    reader.Skip(2 * sizeof(std::int32_t));
}

}  // namespace

void StoredType::Skip(BinaryReader& reader) const {
    const BinaryReader::Nesting nesting(reader);
    // Every node begins with its changed flag, as BaseModelProperty::Serialize writes it; plain
    // values have none.
    if (IsNode())
        reader.Read<bool>();

    // These layouts begin with a byte that tells whether a value follows. When it is false,
    // nothing more belongs to the value.
    const bool mayBeAbsent =
        Layout == StoredLayout::Text || Layout == StoredLayout::GridValue || Layout == StoredLayout::Direction;
    if (mayBeAbsent && !reader.Read<bool>())
        return;

    switch (Layout) {
        case StoredLayout::Bytes:
        case StoredLayout::GridValue: reader.Skip(Size); break;
        case StoredLayout::Character: SkipCharacter(reader); break;
        case StoredLayout::Text: reader.ReadString(); break;
        case StoredLayout::Direction: SkipDirection(reader); break;
        // Fields of a plain record are values and may be of any known type. Those of a record or
        // root, below, have to be nodes, and their names go through the remapping.
        case StoredLayout::PlainRecord: SkipFields(reader, TypeRegistry::ResolveValue); break;
        case StoredLayout::Leaf: SkipItems(reader, 1, Arguments); break;
        case StoredLayout::List: SkipItems(reader, reader.ReadCount(), Arguments); break;
        case StoredLayout::Dictionary: SkipItems(reader, reader.ReadCountOrNone(), Arguments); break;
        case StoredLayout::Record: SkipFields(reader, TypeRegistry::ResolveNode); break;
        case StoredLayout::Root:
            SkipFields(reader, TypeRegistry::ResolveNode);
            SkipPathLists(reader);
            break;
    }
}

TypeRegistration::TypeRegistration(std::string name, StoredLayout layout, std::size_t size) {
    // The first registration of a name wins; a later one changes neither its layout nor its size.
    Known().try_emplace(name, StoredType{name, layout, size});
}

TypeRemappingTable::TypeRemappingTable() {
    Add(std::string(TypeNames::RuntimeCoreModule), std::string(TypeNames::RuntimeUmbrellaModule));
}

// Changing a row in place keeps its position, which matters because rows are tried in order.
void TypeRemappingTable::Add(std::string oldText, std::string newText) {
    for (auto& row : _rows) {
        if (row.first == oldText) {
            row.second = std::move(newText);
            return;
        }
    }
    _rows.emplace_back(std::move(oldText), std::move(newText));
}

std::optional<StoredType> TypeRemappingTable::Resolve(std::string name) const {
    auto type = FindType(name);
    // Replacements add up: each row works on the text the rows before it left, and the search
    // stops at the first name that is known.
    for (auto row = _rows.begin(); !type && row != _rows.end(); ++row) {
        name = Replaced(name, row->first, row->second);
        type = FindType(name);
    }
    return type;
}

TypeRemappingTable& TypeRegistry::Remapping() {
    static TypeRemappingTable table;
    return table;
}

StoredType TypeRegistry::ResolveValue(std::string_view name) {
    auto type = FindType(name);
    if (!type)
        RefuseType("Unknown type", name);
    return std::move(*type);
}

StoredType TypeRegistry::ResolveNode(std::string_view name) {
    auto type = Remapping().Resolve(std::string(name));
    // The returned type carries the name that was finally found, which may differ from the one
    // asked for. Messages quote the name from the stream.
    if (!type)
        RefuseType("Unknown type", name);
    if (!type->IsNode())
        RefuseType("Not a model property", name);
    return std::move(*type);
}

}  // namespace Branwick::inline Mirrorcast
