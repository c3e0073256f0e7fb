#include "utility/collections/FlatKeyTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

namespace Branwick {
namespace {

// Keys like those of neighbouring cells, which differ in their low bits only, and a few far apart, so that the table
// grows several times and its probes run into one another.
std::uint64_t KeyOf(int i) {
    return i % 5 == 0 ? std::uint64_t(i) << 40 : std::uint64_t(i);
}

TEST(FlatKeyTableTest, KeepsEveryValueAcrossGrowingAndClearing) {
    FlatKeyTable<int> table;
    constexpr int Keys = 5000;
    for (int i = 0; i < Keys; ++i) {
        auto [value, isNew] = table.TryEmplace(KeyOf(i));
        ASSERT_TRUE(isNew) << i;
        EXPECT_EQ(value, 0);
        value = i + 1;
    }
    EXPECT_EQ(table.Count(), std::size_t(Keys));
    for (int i = 0; i < Keys; ++i) {
        ASSERT_NE(table.Find(KeyOf(i)), nullptr) << i;
        EXPECT_EQ(*table.Find(KeyOf(i)), i + 1);
    }
    const auto [again, isNew] = table.TryEmplace(KeyOf(7));
    EXPECT_FALSE(isNew);
    EXPECT_EQ(again, 8);
    EXPECT_EQ(table.Find(std::uint64_t(Keys) << 41), nullptr);

    table.Clear();
    EXPECT_EQ(table.Count(), 0u);
    EXPECT_EQ(table.Find(KeyOf(7)), nullptr);
    EXPECT_TRUE(table.TryEmplace(KeyOf(7)).second);
}

TEST(FlatKeyTableTest, RefusesTheKeyOfFreeSlots) {
    FlatKeyTable<int> table;
    EXPECT_EQ(table.Find(FlatKeyTable<int>::NoKey), nullptr);
    EXPECT_THROW(table.TryEmplace(FlatKeyTable<int>::NoKey), std::invalid_argument);
    EXPECT_EQ(table.Count(), 0u);
}

}
}
