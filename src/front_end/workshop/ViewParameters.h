// Which of the workshop's levels the browser lists, and in what order.
#pragma once

#include <string>

#include "scene/vendors/IWorkshop.h"

namespace Branwick::inline Menu {

enum class ContentFilter { All, Featured, Subscribed, CreatedByUser };
/// In the order of the browser's dropdown.
enum class ContentOrder { PopularFirst, NewFirst, RecentlyPlayed, ByAuthor };

struct ViewParameters {
    ContentOrder Order = ContentOrder::PopularFirst;
    /// From 1. A typed one is taken as it is.
    int Page = 1;
    /// After "a:" it searches the authors only.
    std::string SearchQuery;
    ContentFilter Filter = ContentFilter::All;
    bool HidePlayed = false;

    /// These go back to the first page.
    void SetContentOrder(ContentOrder order);
    void SetSearchQuery(std::string query);
    void SetContentFilter(ContentFilter filter);

    /// The levels of all pages.
    WorkshopObjectList Select(const WorkshopObjectList& items) const;

    /// Asks for the names that are not known yet. Searching and sorting see a name once it has arrived.
    static void LearnAuthorNames(const WorkshopObjectList& items);
};

}
