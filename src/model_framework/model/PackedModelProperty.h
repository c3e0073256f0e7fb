// Leaves whose values lie in a block of their record's rather than in each leaf, so that the few values a busy reader
// takes from a record share a line of memory instead of lying a leaf's size apart. A record declares the block before
// its fields and gives each leaf its slot:
//
//     struct Hot { float Distance = 0; bool IsOn = false; } _hot;
//     PackedModelProperty<float> MODEL_FIELD(Distance, _hot.Distance);
//
// The block is the only place the value is kept, so it cannot disagree with the leaf. A leaf is named, written, stored
// and read exactly as a ModelProperty of its type, so records and files do not change with it. Readers that want the
// block's one line read the record's block; everyone else uses V(), and every write goes through the leaf.
#pragma once

#include "model_framework/model/ModelProperty.h"
#include "utility/text/NameNumbers.h"

#include <cstddef>

namespace Branwick::inline Mirrorcast {

// A line of memory on the processors the game runs on. A block that starts on one is read in a single trip.
inline constexpr std::size_t MemoryLine = 64;

template <class T>
class PackedModelProperty final : public IValueProperty {
    using Codec = SerializationHelper<T>;

public:
    using Slot = T;

    static std::string TypeName() { return ModelProperty<T>::TypeName(); }

    // The slot starts as its block gives it.
    explicit PackedModelProperty(T& slot) { PointAtSlot(slot); }

    const T& V() const { return SlotValue<T>(); }
    void SetV(const T& value) {
        SlotValue<T>() = value;
        MarkChanged();
    }
    void Set(const PackedModelProperty& other) { SetV(other.V()); }

    std::string ToString() const override { return Codec::ToString(V()); }
    void SetFromText(std::string_view text) override { SetV(Codec::Parse(text)); }
    bool Accepts(std::string_view text) const override { return Parses<T>(text); }

    std::optional<double> ToNumber() const override { return NumberOf(V()); }
    std::span<const EnumMember> Enumeration() const override { return EnumerationOf<T>(); }

    void Serialize(BinaryWriter& writer) const override {
        BaseModelProperty::Serialize(writer);
        Codec::SerializeProperty(writer, V());
    }

    void Deserialize(BinaryReader& reader) override {
        BaseModelProperty::Deserialize(reader);
        SlotValue<T>() = Codec::DeserializeProperty(reader);
    }

    // For the record that renews the leaf as a read leaves it: a fresh leaf on the same slot, holding T{}.
    T& SlotOf() { return SlotValue<T>(); }
    static void Clear(T& slot) { slot = T{}; }
};

// A text, which is kept in the leaf; its block holds the text's number among all names (NameNumbers), so that what it
// names can be found without reading the text. The text may be absent, as in ModelProperty<std::string>; an absent
// text has the number of the empty one.
template <>
class PackedModelProperty<std::string> final : public IValueProperty {
public:
    using Slot = int;

    static std::string TypeName() { return ModelProperty<std::string>::TypeName(); }

    explicit PackedModelProperty(int& number) : _number(&number) { *_number = EmptyNumber(); }

    const std::string& V() const { return _value; }
    bool IsAbsent() const { return _isAbsent; }
    std::optional<std::string> Optional() const { return _isAbsent ? std::nullopt : std::optional(_value); }

    void SetV(std::optional<std::string> value);
    void Set(const PackedModelProperty& other) { SetV(other.Optional()); }

    std::string ToString() const override;
    void SetFromText(std::string_view text) override;
    void Serialize(BinaryWriter& writer) const override;
    void Deserialize(BinaryReader& reader) override;

    int& SlotOf() { return *_number; }
    static void Clear(int& number) { number = EmptyNumber(); }

private:
    static int EmptyNumber();

    std::string _value;
    bool _isAbsent = true;
    int* _number;
};

}  // namespace Branwick::inline Mirrorcast
