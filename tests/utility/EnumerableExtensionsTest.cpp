/*
 * Pins down the sequence helpers on vectors and sets: what they give for nothing, how they search,
 * when they stop and how they transform. Predicates may take the element alone or the element with
 * its position.
 */
#include "utility/collections/EnumerableExtensions.h"

#include <gtest/gtest.h>

#include <set>

namespace Branwick {

using namespace EnumerableExtensions;

namespace {

bool IsEven(int number) {
    return number % 2 == 0;
}

}

TEST(EnumerableExtensions, AnswersForAnEmptySequence) {
    const std::set<int> none;
    EXPECT_TRUE(Empty(none));
    EXPECT_FALSE(Any(none, IsEven));
    EXPECT_TRUE(All(none, IsEven));
    EXPECT_EQ(LastIndexOf(none, 1), -1);
    // Nothing found gives a default int, which looks the same as finding a real 0.
    EXPECT_EQ(Find(none, IsEven), 0);
    EXPECT_EQ(FirstOrDefault(none), 0);
    EXPECT_EQ(LastOrDefault(none), 0);
    EXPECT_TRUE(Shuffle(none).empty());
    EXPECT_THROW(First(none), std::out_of_range);
    EXPECT_THROW(Last(none), std::out_of_range);
}

TEST(EnumerableExtensions, SearchesByItemTestOrPosition) {
    const std::vector numbers{5, 8, 5, 6};
    const std::set walked{3, 6, 9};
    EXPECT_EQ(IndexOf(numbers, 5), 0);
    EXPECT_EQ(LastIndexOf(numbers, 5), 2);
    EXPECT_EQ(IndexOf(numbers, IsEven), 1);
    EXPECT_EQ(Count(numbers, IsEven), 2);
    // The 8 passes IsEven but stands at position 1, so the answer is the 6 at position 3.
    EXPECT_EQ(Find(numbers, [](int number, int index) { return index > 1 && IsEven(number); }), 6);
    // A set cannot be indexed, so the position is reached by walking: 3 is at 0, 6 at 1.
    EXPECT_EQ(At(walked, 1), 6);
    EXPECT_EQ(Last(walked), 9);
    EXPECT_THROW(At(walked, 3), std::out_of_range);
    EXPECT_THROW(At(numbers, -1), std::out_of_range);
    EXPECT_TRUE(Intersects(numbers, walked));
    EXPECT_TRUE(AreEqual(walked, std::vector{3, 6, 9}));
    EXPECT_FALSE(AreEqual(walked, std::vector{3, 6}));
}

TEST(EnumerableExtensions, StopsAtTheElementThatDecides) {
    int calls = 0;
    // The comma counts the call, then returns the test. 2 passes, 3 fails, and 4 is not looked at.
    EXPECT_FALSE(All(std::vector{2, 3, 4}, [&](int number) { return ++calls, IsEven(number); }));
    EXPECT_EQ(calls, 2);
}

TEST(EnumerableExtensions, TransformsInOrder) {
    std::vector numbers{3, 6, 9};
    EXPECT_EQ(Map(numbers, [](int number, int index) { return number * index; }), (std::vector{0, 6, 18}));
    EXPECT_EQ(Filter(numbers, IsEven), std::vector{6});
    EXPECT_EQ(Reduce(numbers, 0, [](int digits, int number) { return digits * 10 + number; }), 369);
    EXPECT_EQ(Accumulate(numbers, std::string(), [](std::string& text, int n) { text += char('0' + n); }), "369");
    // A vector comes back as itself, not as a copy.
    EXPECT_EQ(&ToArray(numbers), &numbers);

    // Every position is swapped with one drawn from the whole list, and the input is left alone.
    EXPECT_EQ(Shuffle(numbers, [](int count) { return count - 3; }), (std::vector{9, 3, 6}));
    // The draw was 0 each time, so every position in turn was swapped with the front: 3 6 9, then
    // 6 3 9, then 9 3 6.
    EXPECT_EQ(numbers, (std::vector{3, 6, 9}));
}

}
