/*
 * Numbers names from one table behind one lock. A new name gets the table's size as its number, so
 * an entry must never be erased.
 */
#include "utility/text/NameNumbers.h"

#include <mutex>
#include <string>
#include <unordered_map>

namespace Branwick::inline Keel::NameNumbers {

namespace {

// Together with the transparent equality, lets find take a string_view without building a
// std::string.
struct TransparentHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

std::mutex Guard;
// Built on first use, so a static initialiser elsewhere can already ask for a number.
std::unordered_map<std::string, int, TransparentHash, std::equal_to<>>& Numbers() {
    static std::unordered_map<std::string, int, TransparentHash, std::equal_to<>> numbers;
    return numbers;
}

}

int Of(std::string_view name) {
    const std::scoped_lock lock(Guard);
    auto& numbers = Numbers();
    if (const auto found = numbers.find(name); found != numbers.end())
        return found->second;
    const int number = int(numbers.size());
    numbers.emplace(name, number);
    return number;
}

std::optional<int> Find(std::string_view name) {
    const std::scoped_lock lock(Guard);
    const auto& numbers = Numbers();
    const auto found = numbers.find(name);
    return found == numbers.end() ? std::nullopt : std::optional(found->second);
}

}
