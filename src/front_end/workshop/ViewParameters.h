// Which of the workshop's levels the browser lists, and in what order. A change gives a new record and leaves the old
// one as it was.
#pragma once

#include <string>

#include "front_end/workshop/WorkshopMenu.h"

namespace Branwick::inline Menu {

struct WorkshopMenu::ViewParameters {
    WorkshopMenu::ContentOrder ContentOrder = WorkshopMenu::ContentOrder::PopularFirst;
    /// From 1. A typed one is taken as it is.
    int Page = 1;
    /// After "a:" it searches the authors only.
    std::string SearchQuery;
    WorkshopMenu::ContentFilter ContentFilter = WorkshopMenu::ContentFilter::All;
    bool HidePlayed = false;

    static ViewParameters New() { return {}; }

    // These three go back to the first page.
    [[nodiscard]] ViewParameters SetContentOrder(WorkshopMenu::ContentOrder order) const;
    [[nodiscard]] ViewParameters SetSearchQuery(std::string query) const;
    /// The lists of one's own and of subscribed levels are not searched, so they forget the query.
    [[nodiscard]] ViewParameters SetContentFilter(WorkshopMenu::ContentFilter filter) const;

    [[nodiscard]] ViewParameters SetPage(int page) const;
    /// Keeps the page, which may then be empty.
    [[nodiscard]] ViewParameters SetHidePlayedLevels(bool hidePlayedIsOn) const;

    /// The levels of all pages. Sorting by author asks each level for its author's name, and a name that has not
    /// come by then sorts first.
    WorkshopObjectList Select(const WorkshopObjectList& items) const;

    /// Asks for the names that are not known yet. A search sees a name once it has arrived.
    static void LearnAuthorNames(const WorkshopObjectList& items);
};

}
