/*
 * Holds an allocation limit to its budget: what would pass it is refused with bad_alloc or null,
 * and freed bytes can be taken again.
 */
#include "platform/core/AllocationLimit.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <vector>

namespace Branwick {
namespace {

constexpr std::size_t Limit = 1 << 20, Most = 600 << 10;

/// Takes a block and gives it back, in a way that the compiler may not leave out.
void Take(std::size_t bytes) {
    std::vector<char> block(bytes);
    asm volatile("" : : "r"(block.data()) : "memory");
}

TEST(AllocationLimitTest, RefusesWhatWouldPassItAndCountsWhatIsGivenBack) {
    const AllocationLimit limit(Limit);
    EXPECT_THROW(Take(2 * Limit), std::bad_alloc);
    EXPECT_TRUE(limit.Exceeded());

    // Each block is 600 KiB of a 1024 KiB limit, so the second fits because the first was given
    // back.
    Take(Most);
    Take(Most);
    const std::vector<char> kept(Most);
    EXPECT_THROW(Take(Most), std::bad_alloc);
    EXPECT_EQ(AllocationLimit::Allocate(Most), nullptr);
}

TEST(AllocationLimitTest, AnInnerLimitGrantsNoMoreThanIsLeftAndUsesUpTheOuter) {
    const AllocationLimit outer(Limit);
    std::vector<char> kept;
    {
        // The inner limit asks for 4 MiB, yet 2 MiB is refused, since the outer one has 1 MiB.
        const AllocationLimit inner(4 * Limit);
        EXPECT_THROW(Take(2 * Limit), std::bad_alloc);
        kept.resize(Most);
    }
    EXPECT_FALSE(outer.Exceeded());
    EXPECT_THROW(Take(Most), std::bad_alloc);
    kept = {};
    kept.shrink_to_fit();
    Take(Most);
}

}  // namespace
}  // namespace Branwick
