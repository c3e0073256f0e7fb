// The value codec: how each type that a property can hold is named, written, read, printed and parsed. Numbers, text,
// grid values and 3D vectors are built in; the game's own types join with BRANWICK_ENUM or MODEL_VALUE.
#pragma once

#include "model_framework/format/BinaryReader.h"
#include "model_framework/format/BinaryWriter.h"
#include "model_framework/format/TypeNames.h"
#include "model_framework/format/TypeRegistry.h"
#include "utility/grid/DirectionMask.h"
#include "utility/grid/Vector4I.h"
#include "utility/text/EnumNames.h"

#include <glm/vec3.hpp>

#include <concepts>
#include <functional>
#include <span>
#include <string>
#include <tuple>

// Inside a plain struct, after its fields, makes it a value that properties and lists can hold:
//
//     struct Fare {
//         int Zone = 0;
//         int Price = 0;
//         MODEL_VALUE(Fare, Zone, Price);
//     };
#define MODEL_VALUE(Struct, ...)                                                    \
    static std::string TypeName() {                                                 \
        return ::Branwick::TypeNames::Game(#Struct);                                \
    }                                                                               \
    static constexpr std::string_view FieldNames = #__VA_ARGS__;                    \
    auto Fields() {                                                                 \
        return std::tie(__VA_ARGS__);                                               \
    }                                                                               \
    static inline const ::Branwick::TypeRegistration Registration {                 \
        ::Branwick::TypeNames::Game(#Struct), ::Branwick::StoredLayout::PlainRecord \
    }

namespace Branwick::inline Mirrorcast {

template <class T>
struct SerializationHelper {
    static_assert(sizeof(T) == 0, "ModelProperty can not serialize this type: use BRANWICK_ENUM or MODEL_VALUE");
};

template <class T, class... Choices>
concept OneOfTypes = (std::same_as<T, Choices> || ...);

template <class T>
concept BuiltInValue = OneOfTypes<T, bool, std::int8_t, std::uint8_t, std::int16_t, std::uint16_t, std::int32_t,
                                  std::uint32_t, std::int64_t, std::uint64_t, float, double, std::string, Vector2I,
                                  Vector4I, Direction, DirectionMask, glm::vec3>;

// A base of its own, because Clang 14 cannot define the members of a constrained specialisation elsewhere.
template <class T>
struct BuiltInCodec {
    static std::string TypeName();
    static void SerializeProperty(BinaryWriter& writer, const T& value);
    static T DeserializeProperty(BinaryReader& reader);
    static std::string ToString(const T& value);

    // Throws std::invalid_argument or std::out_of_range.
    static T Parse(std::string_view text);
};

template <BuiltInValue T>
struct SerializationHelper<T> : BuiltInCodec<T> {};

// The member at a position in the order of values, which is how drop-downs name one.
int ParseEnumPosition(std::span<const EnumMember> members, std::string_view text);

template <NamedEnum E>
struct SerializationHelper<E> {
    static std::string TypeName() {
        // Naming the registration is what makes the compiler emit it.
        static_cast<void>(Registration);
        return TypeNames::Game(EnumTypeName<E>());
    }

    static void SerializeProperty(BinaryWriter& writer, E value) { writer.Write(std::int32_t(value)); }
    static E DeserializeProperty(BinaryReader& reader) { return E(reader.Read<std::int32_t>()); }

    static std::string ToString(E value) {
        const std::string_view name = EnumName(value);
        return name.empty() ? std::to_string(int(value)) : std::string(name);
    }

    static E Parse(std::string_view text) { return E(ParseEnumPosition(EnumMembers<E>(), text)); }

private:
    static inline const TypeRegistration Registration{TypeNames::Game(EnumTypeName<E>()), StoredLayout::Bytes,
                                                      sizeof(E)};
};

// The self-describing form of a plain struct: each field under its name and its type's name.
class PlainRecordFormat {
public:
    PlainRecordFormat(std::string_view fieldNames, std::vector<std::string> typeNames);

    void WriteFieldCount(BinaryWriter& writer) const { writer.WriteCount(_names.size()); }
    void WriteFieldHeading(BinaryWriter& writer, std::size_t index) const;

    // Calls readField for each stored field the struct has, and steps over the others.
    void ReadFields(BinaryReader& reader, const std::function<void(std::size_t index)>& readField) const;

private:
    std::vector<std::string> _names;
    std::vector<std::string> _typeNames;
};

[[noreturn]] void RefuseParsing(std::string_view text);

template <class T>
concept PlainRecord = requires {
    T::FieldNames;
};

template <PlainRecord T>
struct SerializationHelper<T> {
    static std::string TypeName() { return T::TypeName(); }

    static void SerializeProperty(BinaryWriter& writer, T value) {
        Format().WriteFieldCount(writer);
        ForEachField(value, [&]<class F>(std::size_t index, F& field) {
            Format().WriteFieldHeading(writer, index);
            SerializationHelper<F>::SerializeProperty(writer, field);
        });
    }

    static T DeserializeProperty(BinaryReader& reader) {
        T value{};
        Format().ReadFields(reader, [&](std::size_t stored) {
            ForEachField(value, [&]<class F>(std::size_t index, F& field) {
                if (index == stored)
                    field = SerializationHelper<F>::DeserializeProperty(reader);
            });
        });
        return value;
    }

    static std::string ToString(T value) {
        std::string text;
        ForEachField(value, [&]<class F>(std::size_t index, F& field) {
            text.append(index == 0 ? "" : ", ").append(SerializationHelper<F>::ToString(field));
        });
        return text;
    }

    static T Parse(std::string_view text) { RefuseParsing(text); }

private:
    static void ForEachField(T& value, auto visit) {
        std::size_t index = 0;
        std::apply([&](auto&... fields) { (visit(index++, fields), ...); }, value.Fields());
    }

    static const PlainRecordFormat& Format() {
        static const PlainRecordFormat format(T::FieldNames, [] {
            std::vector<std::string> typeNames;
            T sample{};
            ForEachField(sample,
                         [&]<class F>(std::size_t, F&) { typeNames.push_back(SerializationHelper<F>::TypeName()); });
            return typeNames;
        }());
        return format;
    }
};

}  // namespace Branwick::inline Mirrorcast
