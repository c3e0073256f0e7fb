#include "front_end/workshop/ViewParameters.h"

#include <algorithm>
#include <clocale>
#include <cwctype>
#include <map>

#include "front_end/workshop/WorkshopLevels.h"
#include "platform/core/Runtime.h"
#include "platform/ui/text/Utf8.h"
#include "scene/vendors/Vendors.h"

namespace Branwick::inline Menu {
namespace {

using namespace WorkshopLevels;

std::map<std::uint64_t, std::string> authorNames;
const ResetOnShutdown reset{[] { authorNames.clear(); }};

/// In lower case, in every alphabet.
std::u32string Folded(std::string_view text) {
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    std::u32string folded = DecodeUtf8(text);
    for (char32_t& character : folded)
        character = unicode ? towlower_l(character, unicode) : std::towlower(character);
    return folded;
}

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
    const bool authorOnly = query.starts_with(U"a:");
    query.remove_prefix(authorOnly ? 2 : 0);
    const auto holds = [query](const std::u32string& text) { return text.find(query) != text.npos; };
    if (!authorOnly && (holds(Folded(level.Title())) || holds(Folded(level.Description()))))
        return true;
    const auto author = AuthorOf(level);
    return author && holds(*author);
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
            std::erase_if(levels, [](const WorkshopObjectRef& level) { return LastPlayed(*level).empty(); });
            return by(std::greater(), LastPlayed);
        case ContentOrder::ByAuthor: return by(std::less(), AuthorOf);
    }
}

}

void ViewParameters::SetContentOrder(ContentOrder order) {
    Order = order;
    Page = 1;
}

void ViewParameters::SetSearchQuery(std::string query) {
    SearchQuery = std::move(query);
    Page = 1;
}

void ViewParameters::SetContentFilter(ContentFilter filter) {
    Filter = filter;
    Page = 1;
    if (filter == ContentFilter::Subscribed || filter == ContentFilter::CreatedByUser)
        SearchQuery.clear();
}

WorkshopObjectList ViewParameters::Select(const WorkshopObjectList& items) const {
    const std::u32string query = Folded(SearchQuery);
    WorkshopObjectList levels = LevelsAmong(items);
    std::erase_if(levels, [&](const WorkshopObjectRef& level) {
        return !Passes(*level, Filter) || (HidePlayed && HasResult(*level)) || !Matches(*level, query);
    });
    Sort(levels, Order);
    return levels;
}

void ViewParameters::LearnAuthorNames(const WorkshopObjectList& items) {
    for (const WorkshopObjectRef& item : items)
        if (const std::uint64_t id = item->Author()->Id(); !authorNames.contains(id))
            item->Author()->GetName([id](const std::string& name) { authorNames[id] = name; });
}

}
