// Values by 64-bit key, kept side by side with their keys in one array. Finding one costs a single jump into memory
// where a node-based map costs two or three, which matters once the table outgrows the processor's cache.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Branwick::inline Keel {

template <class Value>
class FlatKeyTable {
public:
    /// Marks a free slot, so it is no key of its own.
    static constexpr std::uint64_t NoKey = ~std::uint64_t(0);

    /// The value under the key, default-made if it was not there, and whether it was not. The reference holds until
    /// the next new key.
    std::pair<Value&, bool> TryEmplace(std::uint64_t key) {
        if (key == NoKey)
            throw std::invalid_argument("A flat key table cannot hold the key that marks free slots.");
        if (2 * (_count + 1) > _slots.size())
            Grow();
        Slot& slot = _slots[FindSlot(key)];
        const bool isNew = slot.Key == NoKey;
        if (isNew) {
            slot = {key, Value{}};
            ++_count;
        }
        return {slot.Item, isNew};
    }

    const Value* Find(std::uint64_t key) const {
        if (_slots.empty() || key == NoKey)
            return nullptr;
        const Slot& slot = _slots[FindSlot(key)];
        return slot.Key == NoKey ? nullptr : &slot.Item;
    }

    std::size_t Count() const { return _count; }

    /// Keeps the memory, for a table that fills up again to about the same size. Clearing an empty table costs
    /// nothing, however large it grew.
    void Clear() {
        if (_count == 0)
            return;
        for (Slot& slot : _slots)
            slot = {};
        _count = 0;
    }

private:
    struct Slot {
        std::uint64_t Key = NoKey;
        Value Item{};
    };

    static constexpr std::size_t SmallestSize = 64;

    // Fibonacci hashing spreads keys that differ only in their low bits, such as neighbouring cells.
    std::size_t FirstSlot(std::uint64_t key) const { return std::size_t((key * 0x9E3779B97F4A7C15ull) >> _shift); }

    // Open addressing with linear probing; at most half the slots are used, so a free one is always found.
    std::size_t FindSlot(std::uint64_t key) const {
        const std::size_t mask = _slots.size() - 1;
        std::size_t index = FirstSlot(key);
        while (_slots[index].Key != key && _slots[index].Key != NoKey)
            index = (index + 1) & mask;
        return index;
    }

    void Grow() {
        std::vector<Slot> old = std::exchange(_slots, std::vector<Slot>(std::max(SmallestSize, 2 * _slots.size())));
        _shift = 64 - std::countr_zero(_slots.size());
        for (Slot& slot : old)
            if (slot.Key != NoKey)
                _slots[FindSlot(slot.Key)] = std::move(slot);
    }

    std::vector<Slot> _slots;
    std::size_t _count = 0;
    int _shift = 64;
};

}
