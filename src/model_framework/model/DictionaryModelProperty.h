// A keyed collection in the model tree. Every change marks it changed. Records in it are nodes of their own, named
// after their key; they go in as shared pointers and come out as references.
//
// Entries are walked in the order they were added, except that a new key takes the place of the entry removed last.
// The simulation's results depend on that order. A walk that overlaps a change throws std::logic_error.
#pragma once

#include "model_framework/model/Elements.h"
#include "model_framework/model/IDictionaryProperty.h"
#include "model_framework/model/ModelProperty.h"

#include <initializer_list>
#include <iterator>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Branwick::inline Mirrorcast {

// Entries lie in _slots, and _slotOf maps each key to its slot number. A removed entry leaves an
// empty slot whose number goes on _freeSlots, so the other entries keep their places and a walk
// never follows the order of the hash map. _version moves on with the entries and lets a walk
// notice a change.
template <class Key, class T>
class DictionaryModelProperty final : public IDictionaryProperty {
    using Element = Elements<T>;
    using KeyCodec = SerializationHelper<Key>;

public:
    using Stored = typename Element::Stored;
    using Reference = typename Element::Reference;
    using ConstReference = typename Element::ConstReference;
    using Entry = std::pair<Key, Stored>;

    // Yields the values alone, or pairs for `for (auto& [key, value] : dictionary)`.
    template <class ValueReference, bool WithKeys>
    class Iterator {
        using Pair = std::pair<const Key&, ValueReference>;

    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = std::conditional_t<WithKeys, Pair, T>;
        using difference_type = std::ptrdiff_t;
        using reference = std::conditional_t<WithKeys, const Pair&, ValueReference>;
        using pointer = void;

        Iterator() = default;
        // Moves on to the first used slot, so a walk of the slots {empty, b, empty} begins at 1
        // and its next step lands on 3, which is the end.
        Iterator(const DictionaryModelProperty* owner, std::size_t slot)
            : _owner(owner), _slot(owner->NextUsedSlot(slot)), _version(owner->_version) {}
        // Copies are written by hand because _pair holds a reference to a key and so cannot be
        // assigned. A copy needs no pair, as dereferencing makes a new one.
        Iterator(const Iterator& other) : _owner(other._owner), _slot(other._slot), _version(other._version) {}
        Iterator& operator=(const Iterator& other) {
            if (this == &other)
                return *this;
            std::tie(_owner, _slot, _version) = std::tie(other._owner, other._slot, other._version);
            return *this;
        }

        // An emptied slot makes value() throw std::bad_optional_access, and a slot past the last
        // makes at() throw std::out_of_range. With keys, the result refers to a pair inside this
        // iterator and lasts until the next dereference.
        reference operator*() const {
            const Entry& entry = _owner->_slots.at(_slot).value();
            if constexpr (WithKeys)
                return _pair.emplace(entry.first, Element::Get(entry.second));
            else
                return Element::Get(entry.second);
        }
        Iterator& operator++() {
            // Checked before moving, so a change made in the body of a loop is caught here, even
            // at the last entry, before the old end is compared again.
            if (_version != _owner->_version)
                RefuseChangedWalk();
            _slot = _owner->NextUsedSlot(_slot + 1);
            return *this;
        }
        Iterator operator++(int) { return std::exchange(*this, ++Iterator(*this)); }
        // Only slots are compared, so both iterators must come from the same dictionary.
        bool operator==(const Iterator& other) const { return _slot == other._slot; }

    private:
        const DictionaryModelProperty* _owner = nullptr;
        std::size_t _slot = 0;
        unsigned _version = 0;
        mutable std::optional<Pair> _pair;
    };

    template <class ValueReference>
    struct ValueRange {
        Iterator<ValueReference, false> begin() const { return {Owner, 0}; }
        Iterator<ValueReference, false> end() const { return {Owner, Owner->_slots.size()}; }

        const DictionaryModelProperty* Owner;
    };

    static std::string TypeName() {
        return TypeNames::Generic(TypeNames::Dictionary, {KeyCodec::TypeName(), Element::TypeName()});
    }

    DictionaryModelProperty() = default;
    DictionaryModelProperty(std::initializer_list<Entry> entries) { SetValue(entries); }

    // Done here because the slots still exist, and a base destructor could no longer reach this
    // class's ForEachChild. Records that nobody else holds die with the dictionary.
    ~DictionaryModelProperty() override {
        if constexpr (Element::AreRecords)
            for (const auto& slot : _slots)
                if (slot && slot->second.use_count() > 1)
                    AbandonElement(*slot->second);
    }

    int Count() const { return int(_slotOf.size()); }
    bool IsEmpty() const { return _slotOf.empty(); }
    bool ContainsKey(const Key& key) const { return _slotOf.contains(key); }

    // A missing key throws std::out_of_range.
    Reference operator[](const Key& key) { return Element::Get(Share(key)); }
    ConstReference operator[](const Key& key) const { return Element::Get(Share(key)); }

    // Null for a missing key.
    typename Element::Pointer Find(const Key& key) {
        const Stored* stored = FindStored(key);
        return stored ? Element::Address(*stored) : nullptr;
    }
    const T* Find(const Key& key) const {
        const Stored* stored = FindStored(key);
        return stored ? Element::Address(*stored) : nullptr;
    }

    // The record itself, for another dictionary to adopt.
    const Stored& Share(const Key& key) const {
        const Stored* stored = FindStored(key);
        if (!stored)
            RefuseMissingKey(KeyCodec::ToString(key));
        return *stored;
    }

    Iterator<Reference, true> begin() { return {this, 0}; }
    Iterator<Reference, true> end() { return {this, _slots.size()}; }
    Iterator<ConstReference, true> begin() const { return {this, 0}; }
    Iterator<ConstReference, true> end() const { return {this, _slots.size()}; }
    ValueRange<Reference> Values() { return {this}; }
    ValueRange<ConstReference> Values() const { return {this}; }

    // A copy, so the dictionary may change while it is walked.
    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        keys.reserve(_slotOf.size());
        for (const auto& slot : _slots)
            if (slot)
                keys.push_back(slot->first);
        return keys;
    }

    // A key that is present throws std::invalid_argument.
    void Add(const Key& key, Stored value) {
        if (ContainsKey(key))
            RefuseDuplicateKey(KeyCodec::ToString(key));
        SetAt(key, std::move(value));
    }

    // Adds or replaces. Storing what is already there is no change.
    void SetAt(const Key& key, Stored value) {
        Element::Require(value);
        if (const Stored* old = FindStored(key)) {
            // Values are compared with ==, records by pointer, so another record with equal
            // contents still counts as a change.
            if (*old == value)
                return;
            Unbind(*old);
        }
        [[maybe_unused]] const Entry& entry = Store(key, std::move(value));
        // The path is built from entry.first because key may have lain inside the replaced record,
        // which may be gone by now.
        if constexpr (Element::AreRecords)
            BindElement(KeyCodec::ToString(entry.first), *entry.second);
        MarkChanged();
    }

    // Marks the dictionary changed even when the key is missing.
    bool Remove(const Key& key) {
        const auto found = _slotOf.find(key);
        const bool present = found != _slotOf.end();
        if (present) {
            const std::size_t slot = found->second;
            Unbind(_slots[slot]->second);
            _slotOf.erase(found);
            _slots[slot].reset();
            // Store takes numbers from the back: after slot 0 and then slot 2 are freed, the next
            // new key lands in 2 and the one after it in 0.
            _freeSlots.push_back(slot);
            ++_version;
        }
        MarkChanged();
        return present;
    }

    void Clear() {
        // Records have to be unbound before Empty drops the pointers through which they are
        // reached.
        UnbindElements();
        Empty();
        MarkChanged();
    }

    void SetValue(std::vector<Entry> entries) {
        // All entries are checked before the first change, so an absent record leaves the
        // dictionary as it was.
        for (const Entry& entry : entries)
            Element::Require(entry.second);
        MarkChanged();
        Clear();
        // A key that occurs twice keeps its first place and its last value. Binding waits for
        // RebindElements, so a displaced record gets no path here.
        for (Entry& entry : entries)
            Store(entry.first, std::move(entry.second));
        RebindElements();
    }

    // A segment that is not of the key's type throws std::invalid_argument or std::out_of_range.
    IModelProperty* GetProperty(std::string_view name) override {
        // Parsed for plain values too, so a segment of the wrong type throws there as well instead
        // of giving null.
        [[maybe_unused]] const Key key = KeyCodec::Parse(name);
        if constexpr (Element::AreRecords)
            return Find(key);
        else
            return nullptr;
    }

    bool HasIntegerKeys() const override { return std::is_integral_v<Key>; }

    std::vector<TextEntry> TextEntries() const override {
        std::vector<TextEntry> entries;
        for (const auto& [key, value] : *this) {
            if constexpr (Element::AreRecords)
                entries.push_back({KeyCodec::ToString(key), value.ToString()});
            else
                entries.push_back({KeyCodec::ToString(key), SerializationHelper<T>::ToString(value)});
        }
        return entries;
    }

    bool Accepts(const TextEntry& entry) const override {
        if constexpr (Element::AreRecords)
            return false;
        else
            return Parses<Key>(entry.Key) && Parses<T>(entry.Value);
    }

    void EditFromText(const std::optional<std::string>& remove, const std::optional<TextEntry>& store) override {
        // The new entry is converted before anything is removed. The removed key's slot is the
        // next one used, so renaming b to d in a, b, c gives a, d, c. A new key that is already
        // present is replaced in its own place instead.
        std::optional<Entry> entry;
        if (store) {
            if constexpr (Element::AreRecords)
                RefuseParsing(store->Value);
            else
                entry.emplace(KeyCodec::Parse(store->Key), SerializationHelper<T>::Parse(store->Value));
        }
        if (remove)
            Remove(KeyCodec::Parse(*remove));
        if (entry)
            SetAt(entry->first, entry->second);
    }

    void Serialize(BinaryWriter& writer) const override {
        BaseModelProperty::Serialize(writer);
        writer.WriteCount(_slotOf.size());
        for (const auto& slot : _slots) {
            if (slot) {
                KeyCodec::SerializeProperty(writer, slot->first);
                // Holds for a record that another container has taken over, and for one not yet
                // bound because this dictionary has had no root. Or-ing keeps the flag raised once
                // one such record is met.
                if constexpr (Element::AreRecords)
                    writer.IsUnkeepable() |= slot->second->Container() != this;
                Element::Write(writer, slot->second);
            }
        }
    }

    void Deserialize(BinaryReader& reader) override {
        BaseModelProperty::Deserialize(reader);
        Empty();
        for (int left = reader.ReadCountOrNone(); left > 0; --left) {
            reader.Allot(EntrySize);
            // Read in a statement of its own because the key comes first in the stream, and the
            // order in which call arguments are evaluated is unspecified.
            const Key key = KeyCodec::DeserializeProperty(reader);
            // Store neither binds nor marks; the records get their paths from a later SetContainer
            // with a model. If a key occurs twice, the later value wins in the earlier place.
            Store(key, Element::Read(reader));
        }
    }

private:
    // In memory: a slot, and a node of the map from keys to slots.
    static constexpr std::size_t EntrySize =
        sizeof(std::optional<Entry>) + sizeof(std::pair<const Key, std::size_t>) + 2 * sizeof(void*);

    // The pointer leads into _slots, so it holds only until a slot is added or this entry is
    // replaced or removed. A record itself stays put, as the slot holds just a shared pointer.
    const Stored* FindStored(const Key& key) const {
        const auto found = _slotOf.find(key);
        return found == _slotOf.end() ? nullptr : &_slots[found->second]->second;
    }

    // Returns _slots.size() when no used slot is left, which is the place of end().
    std::size_t NextUsedSlot(std::size_t slot) const {
        while (slot < _slots.size() && !_slots[slot])
            ++slot;
        return slot;
    }

    // The key is taken by value because it may lie inside the record that is being replaced.
    const Entry& Store(Key key, Stored value) {
        // The slot number counts only for a new key; a known key keeps its place in the walk. With
        // no free slot it is the old size, where emplace_back puts the new slot.
        const auto [found, isNew] = _slotOf.try_emplace(key, _freeSlots.empty() ? _slots.size() : _freeSlots.back());
        if (isNew && _freeSlots.empty())
            _slots.emplace_back();
        else if (isNew)
            _freeSlots.pop_back();
        ++_version;
        return _slots[found->second].emplace(std::move(key), std::move(value));
    }

    void Empty() {
        _slots.clear();
        _freeSlots.clear();
        _slotOf.clear();
        ++_version;
    }

    void Unbind([[maybe_unused]] const Stored& value) {
        if constexpr (Element::AreRecords)
            UnbindElement(*value);
    }

    void ForEachChild([[maybe_unused]] const ChildVisitor& visit) override {
        if constexpr (Element::AreRecords)
            for (const auto& slot : _slots)
                if (slot)
                    visit(KeyCodec::ToString(slot->first), *slot->second);
    }

    std::vector<std::optional<Entry>> _slots;
    std::vector<std::size_t> _freeSlots;
    std::unordered_map<Key, std::size_t> _slotOf;
    unsigned _version = 0;
};

}  // namespace Branwick::inline Mirrorcast
