// Eager operations over any sequence. Each walks its input once, in order, and stops as soon as it has its answer.
// A callable may take the element's position as a further, last argument.
#pragma once

#include "platform/core/Random.h"

#include <algorithm>
#include <concepts>
#include <iterator>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace Branwick::inline Keel {
namespace EnumerableExtensions {

// Taken from an lvalue, as the functions below walk their named parameter. The value type carries
// no reference or const, so it can be stored.
template <class Sequence>
using ElementOf = std::iter_value_t<decltype(std::begin(std::declval<Sequence&>()))>;

template <class Sequence>
concept Indexable = std::random_access_iterator<decltype(std::begin(std::declval<Sequence&>()))>;

// Either form of call is enough. This is also what tells a test from an item in AsTest.
template <class Test, class Sequence>
concept TestOf = std::invocable<Test&, decltype(*std::begin(std::declval<Sequence&>()))> ||
    std::invocable<Test&, decltype(*std::begin(std::declval<Sequence&>())), int>;

namespace Detail {

template <class Function, class... Arguments>
decltype(auto) Call(Function& function, int index, Arguments&&... arguments) {
    // The short form wins when both fit, so a callable with a variadic or defaulted last parameter
    // never receives the position.
    if constexpr (std::invocable<Function&, Arguments...>)
        return function(std::forward<Arguments>(arguments)...);
    else
        return function(std::forward<Arguments>(arguments)..., index);
}

// A test as it is; an item as the test for being equal to it.
template <class Sequence, class Wanted>
auto AsTest(Wanted& wanted) {
    // Holds `wanted` by reference, so the returned test must not outlive it. The callers below
    // keep it as their own parameter.
    return [&wanted](auto&& element, int index) -> bool {
        // An item that can itself be called with an element counts as a test, not as a value to
        // compare.
        if constexpr (TestOf<Wanted, Sequence>)
            return Call(wanted, index, element);
        else
            return wanted == element;
    };
}

}

template <class Sequence, class Function>
void ForEach(Sequence&& enumerable, Function function) {
    int index = 0;
    for (auto&& element : enumerable)
        Detail::Call(function, index++, element);
}

// True, with the count, when it can be had without a walk.
template <class Sequence>
bool CountFast(Sequence&& enumerable, int& count) {
    // The count is also set to 0 when the answer is false, so it must not be read as the length
    // then.
    count = 0;
    if constexpr (Indexable<Sequence>)
        count = int(std::end(enumerable) - std::begin(enumerable));
    return Indexable<Sequence>;
}

template <class Sequence, class Function>
auto Map(Sequence&& enumerable, Function function) {
    // The decay makes a function that returns a reference yield stored copies. The call and the
    // dereference here are not evaluated, so an empty sequence is fine.
    std::vector<std::decay_t<decltype(Detail::Call(function, 0, *std::begin(enumerable)))>> result;
    if (int count = 0; CountFast(enumerable, count))
        result.reserve(std::size_t(count));
    // The inner lambda always asks ForEach for the position and passes it on; Call then decides
    // whether the caller's function gets it.
    ForEach(enumerable, [&](auto&& element, int index) { result.push_back(Detail::Call(function, index, element)); });
    return result;
}

template <class Sequence, TestOf<Sequence> Test>
auto Filter(Sequence&& enumerable, Test test) {
    std::vector<ElementOf<Sequence>> result;
    ForEach(enumerable, [&](auto&& element, int index) {
        if (Detail::Call(test, index, element))
            result.push_back(element);
    });
    return result;
}

template <class Sequence, class Accumulator, class Function>
Accumulator Reduce(Sequence&& enumerable, Accumulator accumulator, Function function) {
    ForEach(enumerable, [&](auto&& element, int index) {
        // Moving the accumulator in and assigning the result back spares a copy of a growing
        // string or vector. Its type is fixed by the start value: starting from the int 0, a sum
        // of doubles loses its fractions at every step.
        accumulator = Detail::Call(function, index, std::move(accumulator), element);
    });
    return accumulator;
}

// Like Reduce, for a function that changes the accumulator in place.
template <class Sequence, class Accumulator, class Function>
Accumulator Accumulate(Sequence&& enumerable, Accumulator&& accumulator, Function function) {
    ForEach(enumerable, [&](auto&& element, int index) { Detail::Call(function, index, accumulator, element); });
    // For an lvalue, Accumulator is a reference type, so the caller gets back the same object. A
    // temporary is moved out as a value.
    return std::forward<Accumulator>(accumulator);
}

template <class Sequence, TestOf<Sequence> Test>
int Count(Sequence&& enumerable, Test test) {
    int count = 0;
    ForEach(enumerable, [&](auto&& element, int index) { count += Detail::Call(test, index, element) ? 1 : 0; });
    return count;
}

template <class Sequence>
int Count(Sequence&& enumerable) {
    int count = 0;
    return CountFast(enumerable, count) ? count : Count(enumerable, [](auto&&) { return true; });
}

template <class Sequence>
bool Empty(Sequence&& enumerable) {
    return std::begin(enumerable) == std::end(enumerable);
}

template <class Sequence>
auto ToList(Sequence&& enumerable) {
    return Filter(enumerable, [](auto&&) { return true; });
}

// A vector is handed back as it is, shared with the caller; any other sequence is copied into one.
template <class Element>
std::vector<Element>& ToList(std::vector<Element>& list) {
    // Chosen only for a vector that is neither const nor a temporary. The others go to the
    // overload above and are copied.
    return list;
}

template <class Sequence>
decltype(auto) ToArray(Sequence&& enumerable) {
    // Forwarding keeps a temporary vector a temporary, so it is copied into a returned value
    // instead of coming back as a reference to something about to die.
    return ToList(std::forward<Sequence>(enumerable));
}

// `wanted` is an item or a test. -1 when no element matches.
template <class Sequence, class Wanted>
int IndexOf(Sequence&& enumerable, Wanted wanted) {
    const auto test = Detail::AsTest<Sequence>(wanted);
    int index = 0;
    for (auto&& element : enumerable) {
        if (test(element, index))
            return index;
        ++index;
    }
    return -1;
}

template <class Sequence, class Wanted>
int LastIndexOf(Sequence&& enumerable, Wanted wanted) {
    const auto test = Detail::AsTest<Sequence>(wanted);
    // The last match is only known at the end, so this walks the whole sequence. Looking for 5 in
    // 5, 7, 5 carries 0, 0, then 2.
    return Reduce(enumerable, -1,
                  [&](int last, auto&& element, int index) { return test(element, index) ? index : last; });
}

template <class Sequence, class Wanted>
bool Contains(Sequence&& enumerable, Wanted wanted) {
    return IndexOf(enumerable, std::move(wanted)) >= 0;
}

template <class Sequence, TestOf<Sequence> Test>
bool Any(Sequence&& enumerable, Test test) {
    return Contains(enumerable, std::move(test));
}

template <class Sequence, TestOf<Sequence> Test>
bool All(Sequence&& enumerable, Test test) {
    // Looks for an element that fails, so it stops at the first one, and an empty sequence gives
    // true where Any gives false.
    return !Any(enumerable, [&](auto&& element, int index) { return !Detail::Call(test, index, element); });
}

// The first element that passes, else the element type's default value.
template <class Sequence, TestOf<Sequence> Test>
ElementOf<Sequence> Find(Sequence&& enumerable, Test test) {
    int index = 0;
    for (auto&& element : enumerable)
        if (Detail::Call(test, index++, element))
            return element;
    // A caller cannot tell this from a match that equals the default value.
    return {};
}

// Throws std::out_of_range, as do First and Last for an empty sequence.
template <class Sequence>
decltype(auto) At(Sequence& enumerable, int index) {
    auto position = std::begin(enumerable);
    // The advance returns the steps it could not take. With three elements, index 4 leaves 1 over,
    // but index 3 leaves 0 and stops on the end, hence the second test before the dereference.
    if (index < 0 || std::ranges::advance(position, index, std::end(enumerable)) != 0 ||
        position == std::end(enumerable))
        throw std::out_of_range("The index lies outside the sequence.");
    return *position;
}

template <class Sequence>
decltype(auto) First(Sequence& enumerable) {
    return At(enumerable, 0);
}

template <class Sequence>
decltype(auto) Last(Sequence& enumerable) {
    // For an empty sequence the index is -1, which At refuses. Without random access this walks
    // once to count and again to reach the element, so the sequence must allow a second walk.
    return At(enumerable, Count(enumerable) - 1);
}

template <class Sequence>
ElementOf<Sequence> FirstOrDefault(Sequence&& enumerable) {
    // The result is a copy, unlike the reference First can give. Testing for emptiness beforehand
    // keeps First from throwing.
    return Empty(enumerable) ? ElementOf<Sequence>{} : First(enumerable);
}

template <class Sequence>
ElementOf<Sequence> LastOrDefault(Sequence&& enumerable) {
    return Empty(enumerable) ? ElementOf<Sequence>{} : Last(enumerable);
}

template <class Sequence, class Other>
bool Intersects(Sequence&& enumerable, Other&& otehr) {
    // Searches the other sequence from its start for each element, so the cost can reach the
    // product of both lengths, and the other one must allow repeated walks.
    return Any(enumerable, [&](auto&& element) { return Contains(otehr, element); });
}

template <class Sequence, class Other>
bool AreEqual(Sequence&& enumerable, Other&& another) {
    // Order matters, and with both ends given, a difference in length is simply unequal.
    return std::equal(std::begin(another), std::end(another), std::begin(enumerable), std::end(enumerable));
}

// `random(n)` draws an integer from 0 to n - 1.
template <class Sequence, std::invocable<int> Generator>
auto Shuffle(Sequence&& enumerable, Generator&& random) {
    // Plain auto drops the reference ToList returns for a vector, so the swaps below work on a
    // copy and leave the caller's order alone.
    auto list = ToList(enumerable);
    const int count = int(list.size());
    // An empty list skips the loop, so `random` is never asked to draw from 0 numbers.
    for (int i = 0; i < count; ++i)
        std::iter_swap(list.begin() + i, list.begin() + random(count));
    return list;
}

template <class Sequence>
auto Shuffle(Sequence&& enumerable) {
    // The number drawn is used as an offset from the list's beginning, so it has to stay below the
    // count.
    return Shuffle(enumerable, [](int count) { return Random::Range(0, count); });
}

}
}
