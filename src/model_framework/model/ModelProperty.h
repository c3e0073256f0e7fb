// A leaf of the model tree: one value, read with V() and written with SetV(). Every write marks it changed, also when
// the value is the one it had.
#pragma once

#include "model_framework/format/SerializationHelper.h"
#include "model_framework/model/BaseModelProperty.h"

#include <optional>
#include <span>
#include <type_traits>

namespace Branwick::inline Mirrorcast {

template <class T>
bool Parses(std::string_view text) {
    try {
        SerializationHelper<T>::Parse(text);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// What a leaf of that type gives as ToNumber: numbers, truth values and enumerations have one.
template <class T>
std::optional<double> NumberOf(const T& value) {
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>)
        return double(value);
    else
        return std::nullopt;
}

// What a leaf of that type gives as Enumeration: the members, for an enumeration.
template <class T>
std::span<const EnumMember> EnumerationOf() {
    if constexpr (NamedEnum<T>)
        return EnumMembers<T>();
    else
        return {};
}

// A leaf of any type, as bound widgets and their actions see it.
class IValueProperty : public BaseModelProperty {
public:
    // An enumeration takes a member's position in the order of values. Throws for text that does not convert.
    virtual void SetFromText(std::string_view text) = 0;

    // Whether SetFromText would take it.
    virtual bool Accepts(std::string_view) const { return true; }

    // The value of a number, truth value or enumeration.
    virtual std::optional<double> ToNumber() const { return std::nullopt; }

    // The members, when the value is of an enumeration.
    virtual std::span<const EnumMember> Enumeration() const { return {}; }
};

template <class T>
class ModelProperty final : public IValueProperty {
    using Codec = SerializationHelper<T>;

public:
    static std::string TypeName() { return TypeNames::Generic(TypeNames::Leaf, {Codec::TypeName()}); }

    ModelProperty() = default;
    explicit ModelProperty(const T& value) : _value(value) {}

    const T& V() const { return _value; }
    void SetV(const T& value) {
        _value = value;
        MarkChanged();
    }
    void Set(const ModelProperty& other) { SetV(other._value); }

    std::string ToString() const override { return Codec::ToString(_value); }
    void SetFromText(std::string_view text) override { SetV(Codec::Parse(text)); }
    bool Accepts(std::string_view text) const override { return Parses<T>(text); }

    std::optional<double> ToNumber() const override { return NumberOf(_value); }
    std::span<const EnumMember> Enumeration() const override { return EnumerationOf<T>(); }

    void Serialize(BinaryWriter& writer) const override {
        BaseModelProperty::Serialize(writer);
        Codec::SerializeProperty(writer, _value);
    }

    void Deserialize(BinaryReader& reader) override {
        BaseModelProperty::Deserialize(reader);
        _value = Codec::DeserializeProperty(reader);
    }

private:
    T _value{};
};

// Text may be absent, which is not the same as empty and survives saving. V() shows both as "".
template <>
class ModelProperty<std::string> final : public IValueProperty {
public:
    static std::string TypeName();

    ModelProperty() = default;
    explicit ModelProperty(std::string value) : _value(std::move(value)), _isAbsent(false) {}

    const std::string& V() const { return _value; }
    bool IsAbsent() const { return _isAbsent; }
    std::optional<std::string> Optional() const { return _isAbsent ? std::nullopt : std::optional(_value); }

    void SetV(std::optional<std::string> value);
    void Set(const ModelProperty& other) { SetV(other.Optional()); }

    std::string ToString() const override;
    void SetFromText(std::string_view text) override;
    void Serialize(BinaryWriter& writer) const override;
    void Deserialize(BinaryReader& reader) override;

private:
    std::string _value;
    bool _isAbsent = true;
};

extern template class ModelProperty<bool>;
extern template class ModelProperty<int>;
extern template class ModelProperty<float>;

}  // namespace Branwick::inline Mirrorcast
