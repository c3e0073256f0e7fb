/*
 * Filters, orders and searches a list of workshop items by the values held in one record. Select
 * runs a fixed path: it keeps the levels, applies the content filter, sorts, then drops played
 * levels and those the query misses. Author names arrive through callbacks, so a search reads them
 * from a map shared by all records, which LearnAuthorNames has to fill beforehand. Sorting by
 * author does not use that map.
 */
#include "front_end/workshop/ViewParameters.h"

#include <algorithm>
#include <clocale>
#include <cwctype>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "front_end/workshop/WorkshopLevels.h"
#include "platform/core/Runtime.h"
#include "platform/ui/text/Utf8.h"
#include "scene/vendors/Vendors.h"

namespace Branwick::inline Menu {
namespace {

using namespace WorkshopLevels;
using ContentFilter = WorkshopMenu::ContentFilter;
using ContentOrder = WorkshopMenu::ContentOrder;
using ViewParameters = WorkshopMenu::ViewParameters;

// Author's id to name, as it was written; AuthorOf folds it anew for each search.
std::map<std::uint64_t, std::string> authorNames;
const ResetOnShutdown reset{[] { authorNames.clear(); }};

/// In lower case, in every alphabet.
std::u32string Folded(std::string_view text) {
    // Made once and kept for the whole run. If the system lacks this locale it is null, and the
    // global locale's rules are used instead.
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    std::u32string folded = DecodeUtf8(text);
    for (char32_t& character : folded)
        character = unicode ? towlower_l(character, unicode) : std::towlower(character);
    return folded;
}

// Empty while the name has not arrived, which Matches counts as no match.
std::optional<std::u32string> AuthorOf(const IWorkshopObject& level) {
    const auto name = authorNames.find(level.Author()->Id());
    return name == authorNames.end() ? std::nullopt : std::optional(Folded(name->second));
}

bool Passes(const IWorkshopObject& level, ContentFilter filter) {
    switch (filter) {
        case ContentFilter::Featured: return IsFeatured(level);
        case ContentFilter::Subscribed: return level.IsSubscribed();
        case ContentFilter::CreatedByUser: return level.Author()->Id() == Vendors::Workshop().CurrentUserId();
        default: return true;
    }
}

bool Matches(const IWorkshopObject& level, std::u32string_view query) {
    // The query comes folded, so "A:" works as well. "a:bob" looks for "bob" among the authors;
    // "a:" alone leaves an empty text, which every known name contains. A wholly empty query
    // passes each level by its title.
    const bool authorOnly = query.starts_with(U"a:");
    query.remove_prefix(authorOnly ? 2 : 0);
    const auto holds = [query](const std::u32string& text) { return text.find(query) != text.npos; };
    if (!authorOnly && (holds(Folded(level.Title())) || holds(Folded(level.Description()))))
        return true;
    const auto author = AuthorOf(level);
    return author && holds(*author);
}

/// Each level asks for its author's name afresh, and the sort takes what has come by then.
void SortByAuthor(WorkshopObjectList& levels) {
    using Key = std::shared_ptr<std::optional<std::u32string>>;
    // The key is shared with the callback, so a name that comes after the sort still has somewhere
    // to be written.
    std::vector<std::pair<WorkshopObjectRef, Key>> keyed;
    for (const WorkshopObjectRef& level : levels) {
        const Key key = std::make_shared<std::optional<std::u32string>>();
        level->Author()->GetName([key](const std::string& name) { *key = Folded(name); });
        keyed.emplace_back(level, key);
    }
    std::ranges::stable_sort(keyed, std::less(), [](const auto& pair) { return *pair.second; });
    std::ranges::transform(keyed, levels.begin(), [](const auto& pair) { return pair.first; });
}

void Sort(WorkshopObjectList& levels, ContentOrder order) {
    const auto by = [&](auto direction, auto key) {
        std::ranges::stable_sort(levels, direction,
                                 [key](const WorkshopObjectRef& level) { return std::invoke(key, *level); });
    };
    switch (order) {
        case ContentOrder::PopularFirst: return by(std::greater(), &IWorkshopObject::Rating);
        case ContentOrder::NewFirst: return by(std::greater(), &IWorkshopObject::TimeUpdated);
        case ContentOrder::RecentlyPlayed:
            // This order also shortens the list: levels without a stored play time are removed.
            std::erase_if(levels, [](const WorkshopObjectRef& level) { return LastPlayed(*level) == NeverPlayed; });
            return by(std::greater(), LastPlayed);
        case ContentOrder::ByAuthor: return SortByAuthor(levels);
    }
    throw std::out_of_range(fmt::format("There is no order {}", static_cast<int>(order)));
}

}

// Within the struct, ContentOrder and ContentFilter name the fields, which hide the enums; hence
// the types are spelt with WorkshopMenu in front.
ViewParameters ViewParameters::SetContentOrder(WorkshopMenu::ContentOrder order) const {
    ViewParameters changed = *this;
    changed.ContentOrder = order;
    changed.Page = 1;
    return changed;
}

ViewParameters ViewParameters::SetSearchQuery(std::string query) const {
    ViewParameters changed = *this;
    changed.SearchQuery = std::move(query);
    changed.Page = 1;
    return changed;
}

ViewParameters ViewParameters::SetContentFilter(WorkshopMenu::ContentFilter filter) const {
    ViewParameters changed = *this;
    changed.ContentFilter = filter;
    changed.Page = 1;
    if (filter == WorkshopMenu::ContentFilter::Subscribed || filter == WorkshopMenu::ContentFilter::CreatedByUser)
        changed.SearchQuery.clear();
    return changed;
}

ViewParameters ViewParameters::SetPage(int page) const {
    ViewParameters changed = *this;
    changed.Page = page;
    return changed;
}

ViewParameters ViewParameters::SetHidePlayedLevels(bool hidePlayedIsOn) const {
    ViewParameters changed = *this;
    changed.HidePlayed = hidePlayedIsOn;
    return changed;
}

WorkshopObjectList ViewParameters::Select(const WorkshopObjectList& items) const {
    WorkshopObjectList levels = LevelsAmong(items);
    std::erase_if(levels, [&](const WorkshopObjectRef& level) { return !Passes(*level, ContentFilter); });
    Sort(levels, ContentOrder);
    // Folded once here, since Matches compares it with folded titles, descriptions and names.
    const std::u32string query = Folded(SearchQuery);
    std::erase_if(levels, [&](const WorkshopObjectRef& level) {
        return (HidePlayed && HasResult(*level)) || !Matches(*level, query);
    });
    return levels;
}

void ViewParameters::LearnAuthorNames(const WorkshopObjectList& items) {
    // A name still on its way is asked for again by a second call; both answers write the same
    // entry.
    for (const WorkshopObjectRef& item : items)
        if (const std::uint64_t id = item->Author()->Id(); !authorNames.contains(id))
            item->Author()->GetName([id](const std::string& name) { authorNames[id] = name; });
}

}
