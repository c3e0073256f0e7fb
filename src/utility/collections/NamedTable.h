// Values by name, kept under each name's number (NameNumbers), so that a reader who keeps that number beside what it
// names finds the value in one probe of a small array, without reading the text. Look-ups of a missing name throw as a
// map's at() does.
#pragma once

#include "utility/collections/FlatKeyTable.h"
#include "utility/text/NameNumbers.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Branwick::inline Keel {

template <class Value>
class NamedTable {
public:
    // Default-made if it was not there. The reference holds until the next new name.
    Value& operator[](std::string_view name) { return _byNumber.TryEmplace(Key(NameNumbers::Of(name))).first; }

    const Value* Find(std::string_view name) const {
        const std::optional<int> number = NameNumbers::Find(name);
        return number ? Find(*number) : nullptr;
    }
    const Value* Find(int number) const { return number < 0 ? nullptr : _byNumber.Find(Key(number)); }

    const Value& at(std::string_view name) const {
        const Value* value = Find(name);
        if (!value)
            Missing(name);
        return *value;
    }
    const Value& At(int number) const {
        const Value* value = Find(number);
        if (!value)
            Missing("number " + std::to_string(number));
        return *value;
    }

    bool contains(std::string_view name) const { return Find(name) != nullptr; }
    std::size_t size() const { return _byNumber.Count(); }

private:
    static std::uint64_t Key(int number) { return std::uint32_t(number); }

    [[noreturn]] static void Missing(std::string_view name) {
        throw std::out_of_range("Nothing is kept under the name " + std::string(name) + ".");
    }

    FlatKeyTable<Value> _byNumber;
};

}
