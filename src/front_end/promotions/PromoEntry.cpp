/*
 * Turns the server's JSON answer into entries, with defaults for absent keys, and leaves it to the
 * caller to drop those that are not live.
 */
#include "front_end/promotions/PromoEntry.h"

#include "platform/io/Json.h"

namespace Branwick::inline Menu {

std::optional<std::vector<PromoEntry>> PromoEntry::ReadList(std::string_view answer) {
    const Json document = Json::Parse(answer, "The promotions");
    const std::optional<Json> main = document.IsObject() ? document.Find("main") : std::nullopt;
    // No list gives nullopt, while an empty list gives an empty vector, which the banner still
    // applies.
    if (!main || main->IsNull())
        return std::nullopt;
    std::vector<PromoEntry> entries;
    for (const Json& item : main->Items()) {
        // Keeps the low 32 bits. A missing key gives 0: no end for exp, already started for start.
        const auto time = [&](const char* key) { return static_cast<std::uint32_t>(item.Get<std::uint64_t>(key, 0)); };
        entries.push_back({.Id = item.Get("id", ""),
                           .Img = item.Get("img", ""),
                           .Url = item.Get("url", ""),
                           .Exp = time("exp"),
                           .Start = time("start"),
                           .Countdown = item.Get("countdown", false),
                           .Level = item.Get<std::uint64_t>("level", 0)});
    }
    return entries;
}

}
