/*
 * Checks that the setters of the workshop's list parameters return a changed copy, and which of
 * them also reset the page or the search query.
 */
#include <gtest/gtest.h>

#include "front_end/workshop/ViewParameters.h"

namespace Branwick {
namespace {

using Parameters = WorkshopMenu::ViewParameters;
using enum WorkshopMenu::ContentFilter;

TEST(ViewParameters, AChangeGivesANewRecordAndOnlyWhatNarrowsTheListTurnsBackToPageOne) {
    // SetPage comes last, since SetSearchQuery turns back to page 1.
    const Parameters start = Parameters::New().SetSearchQuery("mill").SetPage(3);
    struct Case {
        Parameters Changed;
        int Page;
        std::string Query;
    };
    // Setting the filter to All, which it already is, still resets the page; Subscribed and
    // CreatedByUser also clear the query. A negative page is kept as given.
    for (const auto& [changed, page, query] :
         {Case{start.SetContentOrder(WorkshopMenu::ContentOrder::NewFirst), 1, "mill"},
          {start.SetSearchQuery("dam"), 1, "dam"},
          {start.SetContentFilter(Featured), 1, "mill"},
          {start.SetContentFilter(All), 1, "mill"},
          {start.SetContentFilter(Subscribed), 1, ""},
          {start.SetContentFilter(CreatedByUser), 1, ""},
          {start.SetHidePlayedLevels(true), 3, "mill"},
          {start.SetPage(-4), -4, "mill"}}) {
        EXPECT_EQ(changed.Page, page) << query;
        EXPECT_EQ(changed.SearchQuery, query);
    }
    EXPECT_EQ(start.Page, 3);
    EXPECT_EQ(start.SearchQuery, "mill");
    EXPECT_FALSE(start.HidePlayed);
    EXPECT_EQ(start.ContentFilter, All);
    EXPECT_EQ(start.ContentOrder, WorkshopMenu::ContentOrder::PopularFirst);
}

}
}
