/*
 * Checks that a table filled by name gives the same entry for the name's number, and that the
 * number stays the same however often it is asked for. Misses throw from at and At but give null
 * from Find.
 */
#include "utility/collections/NamedTable.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Branwick {
namespace {

TEST(NamedTableTest, FindsByNameAndByTheNamesNumberAlike) {
    NamedTable<float> lengths;
    lengths["Named table tender"] = 1.5f;
    lengths["Named table engine"] = 2;
    // Adds to the existing 1.5, so the table still has two entries and this one is 2.5.
    lengths["Named table tender"] += 1;

    const int tender = NameNumbers::Of("Named table tender");
    EXPECT_EQ(NameNumbers::Of("Named table tender"), tender);
    EXPECT_NE(NameNumbers::Of("Named table engine"), tender);
    EXPECT_EQ(lengths.size(), 2u);
    EXPECT_EQ(lengths.at("Named table tender"), 2.5f);
    EXPECT_EQ(lengths.At(tender), 2.5f);
    EXPECT_EQ(lengths.Find(tender), &lengths.at("Named table tender"));

    // A name that was never asked for gets no number from a look-up, and a number of another table's name finds
    // nothing.
    EXPECT_FALSE(NameNumbers::Find("Named table wagon never used"));
    EXPECT_FALSE(lengths.contains("Named table wagon never used"));
    EXPECT_THROW(lengths.at("Named table wagon never used"), std::out_of_range);
    // Of does give this name a number, but the table has no entry under it.
    EXPECT_THROW(lengths.At(NameNumbers::Of("Named table other")), std::out_of_range);
    EXPECT_THROW(lengths.At(-1), std::out_of_range);
    EXPECT_EQ(lengths.Find(""), nullptr);
}

}
}
