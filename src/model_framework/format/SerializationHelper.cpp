/*
 * Writes and reads single values of the built-in types, and the named fields of plain records.
 * BuiltInCodec picks one of three layouts at compile time: numbers go as bare bytes, glm::vec3 as
 * a record through StoredVector3, and the others as a presence byte followed by what WritePresent
 * writes and ReadPresent reads back. PlainRecordFormat puts a name and a type name before a
 * field's value, so that a reader can match fields by name and step over those it does not know.
 */
#include "model_framework/format/SerializationHelper.h"

#include "model_framework/format/ValueText.h"
#include "platform/core/Strings.h"

#include <fmt/format.h>

#include <algorithm>

namespace Branwick::inline Mirrorcast {

namespace {

// Lends glm::vec3 the type name, field names and Fields of a record. Fields returns references, in
// the order of FieldNames, so that Value can be filled through them.
struct StoredVector3 {
    static std::string TypeName() { return TypeNames::Runtime("Vector3"); }
    static constexpr std::string_view FieldNames = "x, y, z";
    auto Fields() { return std::tie(Value.x, Value.y, Value.z); }

    glm::vec3 Value{0.0f};
};

template <class Number>
std::string NumberTypeName() {
    // bool comes first, as it is an unsigned one-byte type and would otherwise be called Byte.
    // std::uint16_t gives UInt16 and std::int64_t gives Int64.
    if constexpr (std::same_as<Number, bool>)
        return "Boolean";
    else if constexpr (std::floating_point<Number>)
        return sizeof(Number) == sizeof(float) ? "Single" : "Double";
    else if constexpr (sizeof(Number) == 1)
        return std::is_signed_v<Number> ? "SByte" : "Byte";
    else
        return fmt::format("{}Int{}", std::is_signed_v<Number> ? "" : "U", 8 * sizeof(Number));
}

// A type that is not listed falls through to DirectionMask, so a new grid type needs a case here.
template <class T>
constexpr std::string_view GridTypeName = std::same_as<T, Vector2I>    ? "Vector2I"
                                          : std::same_as<T, Vector4I>  ? "Vector4I"
                                          : std::same_as<T, Direction> ? "Direction"
                                                                       : "DirectionMask";

// What follows the presence byte of the types that have one.

void WritePresent(BinaryWriter& writer, const std::string& text) {
    writer.WriteString(text);
}

void WritePresent(BinaryWriter& writer, Vector2I value) {
    writer.Write(value.X);
    writer.Write(value.Y);
}

void WritePresent(BinaryWriter& writer, const Vector4I& value) {
    for (const int component : {value.X, value.Y, value.Z, value.W})
        writer.Write(component);
}

void WritePresent(BinaryWriter& writer, DirectionMask value) {
    writer.Write(value.ToInt());
}

// The delta goes through WritePresent and so has no presence byte of its own; ReadPresent relies
// on that.
void WritePresent(BinaryWriter& writer, const Direction& value) {
    writer.Write(value.Mask());
    writer.WriteString(value.Id());
    WritePresent(writer, value.Delta());
}

// Braces evaluate from left to right, which is the order of the stream.
template <class T>
T ReadPresent(BinaryReader& reader) {
    // The last branch is Direction's: mask, id, delta. The string branch copies the text, which
    // the reader returns as a view into its bytes.
    if constexpr (std::same_as<T, std::string>)
        return T{reader.ReadString()};
    else if constexpr (std::same_as<T, Vector2I>)
        return T{reader.Read<int>(), reader.Read<int>()};
    else if constexpr (std::same_as<T, Vector4I>)
        return T{reader.Read<int>(), reader.Read<int>(), reader.Read<int>(), reader.Read<int>()};
    else if constexpr (std::same_as<T, DirectionMask>)
        return T{reader.Read<int>()};
    else
        return T{reader.Read<int>(), reader.ReadString(), ReadPresent<Vector2I>(reader)};
}

}  // namespace

template <class T>
std::string BuiltInCodec<T>::TypeName() {
    if constexpr (std::is_arithmetic_v<T>)
        return TypeNames::Standard(NumberTypeName<T>());
    else if constexpr (std::same_as<T, std::string>)
        return TypeNames::Standard("String");
    else if constexpr (std::same_as<T, glm::vec3>)
        return StoredVector3::TypeName();
    else
        return TypeNames::Grid(GridTypeName<T>);
}

template <class T>
void BuiltInCodec<T>::SerializeProperty(BinaryWriter& writer, const T& value) {
    if constexpr (std::is_arithmetic_v<T>) {
        writer.Write(value);
    } else if constexpr (std::same_as<T, glm::vec3>) {
        SerializationHelper<StoredVector3>::SerializeProperty(writer, {value});
    } else {
        // A Vector4I takes 17 bytes: this one and four ints.
        writer.Write(true);
        WritePresent(writer, value);
    }
}

template <class T>
T BuiltInCodec<T>::DeserializeProperty(BinaryReader& reader) {
    if constexpr (std::is_arithmetic_v<T>) {
        return reader.Read<T>();
    } else if constexpr (std::same_as<T, glm::vec3>) {
        return SerializationHelper<StoredVector3>::DeserializeProperty(reader).Value;
    } else {
        // These types are returned by value and have no absent state, so a zero byte is an error
        // rather than a default.
        if (!reader.Read<bool>())
            throw ModelReadError("A value that is required is absent from the stream.");
        return ReadPresent<T>(reader);
    }
}

template <class T>
std::string BuiltInCodec<T>::ToString(const T& value) {
    if constexpr (std::same_as<T, bool>)
        return value ? "True" : "False";
    else if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>)
        return fmt::format("{}", value);
    else if constexpr (std::same_as<T, glm::vec3>)
        return fmt::format("({}, {}, {})", value.x, value.y, value.z);
    else
        return value.ToString();
}

// Vectors, directions and masks have no parser, so what ToString gives for them cannot be read
// back. Their branch has no return statement and relies on RefuseParsing not coming back.
template <class T>
T BuiltInCodec<T>::Parse(std::string_view text) {
    if constexpr (std::same_as<T, bool>)
        return ValueText::ParseBool(text);
    else if constexpr (std::is_arithmetic_v<T>)
        return ValueText::Parse<T>(text);
    else if constexpr (std::same_as<T, std::string>)
        return std::string(text);
    else
        RefuseParsing(text);
}

// The members are defined in this source file, so a type missing from this list would compile
// elsewhere but fail to link.
template struct BuiltInCodec<bool>;
template struct BuiltInCodec<std::int8_t>;
template struct BuiltInCodec<std::uint8_t>;
template struct BuiltInCodec<std::int16_t>;
template struct BuiltInCodec<std::uint16_t>;
template struct BuiltInCodec<std::int32_t>;
template struct BuiltInCodec<std::uint32_t>;
template struct BuiltInCodec<std::int64_t>;
template struct BuiltInCodec<std::uint64_t>;
template struct BuiltInCodec<float>;
template struct BuiltInCodec<double>;
template struct BuiltInCodec<std::string>;
template struct BuiltInCodec<Vector2I>;
template struct BuiltInCodec<Vector4I>;
template struct BuiltInCodec<Direction>;
template struct BuiltInCodec<DirectionMask>;
template struct BuiltInCodec<glm::vec3>;

// The text is a position in the list, not a value: with the values 0, 1 and 10, "2" gives 10 and
// "10" is refused.
int ParseEnumPosition(std::span<const EnumMember> members, std::string_view text) {
    const int position = ValueText::Parse<int>(text);
    if (position < 0 || position >= std::ssize(members))
        ValueText::RefuseText(text, std::errc::result_out_of_range);
    return members[std::size_t(position)].Value;
}

void RefuseParsing(std::string_view text) {
    ValueText::RefuseText(text);
}

// Names and type names are paired by index, so typeNames needs an entry for each of the
// comma-separated names.
PlainRecordFormat::PlainRecordFormat(std::string_view fieldNames, std::vector<std::string> typeNames)
    : _typeNames(std::move(typeNames)) {
    for (const std::string& name : Split(fieldNames, ','))
        _names.emplace_back(Trim(name));
}

void PlainRecordFormat::WriteFieldHeading(BinaryWriter& writer, std::size_t index) const {
    writer.WriteString(_names[index]);
    writer.WriteString(_typeNames[index]);
}

// Fields may come in any order. One whose name or type differs is skipped according to the type
// name in the stream, so that the next name is read from the right place; one that the stream
// lacks gets no call. readField must consume exactly its value.
void PlainRecordFormat::ReadFields(BinaryReader& reader, const std::function<void(std::size_t)>& readField) const {
    for (int left = reader.ReadCount(); left > 0; --left) {
        // A name that is not found gives _names.size(), which the bounds check must catch before
        // _typeNames is indexed.
        const auto index = std::size_t(std::ranges::find(_names, reader.ReadString()) - _names.begin());
        const std::string_view typeName = reader.ReadString();
        if (index < _names.size() && _typeNames[index] == typeName)
            readField(index);
        else
            TypeRegistry::ResolveValue(typeName).Skip(reader);
    }
}

}  // namespace Branwick::inline Mirrorcast
