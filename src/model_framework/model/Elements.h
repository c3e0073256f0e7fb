// How lists and dictionaries hold what is in them: plain values directly, records by shared pointer.
#pragma once

#include "model_framework/format/SerializationHelper.h"
#include "model_framework/model/ComplexModelProperty.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace Branwick::inline Mirrorcast {

[[noreturn]] void RefuseAbsentElement();
[[noreturn]] void RefuseChangedWalk();

template <class T>
struct Elements {
    static constexpr bool AreRecords = false;
    using Stored = T;

    // A value can only be replaced, so that no change goes unreported.
    using Reference = std::conditional_t<std::is_scalar_v<T>, T, const T&>;
    using ConstReference = Reference;
    using Pointer = const T*;

    static std::string TypeName() { return SerializationHelper<T>::TypeName(); }
    // Takes a scalar by value, so the packed flag that a std::vector<bool> hands out turns into a
    // plain bool here.
    static Reference Get(Reference stored) { return stored; }
    static Pointer Address(const T& stored) { return &stored; }
    static void Require(const T&) {}
    static void Write(BinaryWriter& writer, const T& value) {
        SerializationHelper<T>::SerializeProperty(writer, value);
    }
    static T Read(BinaryReader& reader) {
        reader.Allot(sizeof(T));
        return SerializationHelper<T>::DeserializeProperty(reader);
    }
};

// Chosen for a T that publicly derives from ComplexModelProperty, so T must be complete by then.
template <std::derived_from<ComplexModelProperty> T>
struct Elements<T> {
    static constexpr bool AreRecords = true;
    using Stored = std::shared_ptr<T>;
    using Reference = T&;
    using ConstReference = const T&;
    using Pointer = T*;

    static std::string TypeName() { return T::TypeName(); }
    // The shared pointer does not pass its constness on, so a const container relies on
    // ConstReference to give out a const record.
    static T& Get(const Stored& stored) { return *stored; }
    static T* Address(const Stored& stored) { return stored.get(); }

    // Containers call this before they change, so a refusal leaves them as they were and the other
    // methods here can dereference without a check.
    static void Require(const Stored& record) {
        if (!record)
            RefuseAbsentElement();
    }

    static void Write(BinaryWriter& writer, const Stored& record) { record->Serialize(writer); }

    static Stored Read(BinaryReader& reader) {
        // Allotted before the record is made. The new record has no container yet; the one that
        // stores it binds it when it has a root.
        reader.Allot(sizeof(Stored) + sizeof(T));
        auto record = std::make_shared<T>();
        record->Deserialize(reader);
        return record;
    }
};

}  // namespace Branwick::inline Mirrorcast
