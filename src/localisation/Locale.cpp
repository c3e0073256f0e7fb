#include "localisation/Locale.h"

#include "localisation/EmbeddedTexts.h"

#include <fmt/format.h>

#include <stdexcept>
#include <unordered_set>

namespace Branwick {

const TextTable& Locale::Translation(Locales language) {
    static const auto tables = [] {
        std::array<TextTable, AllLanguages.size()> parsed;
        for (const Locales each : AllLanguages)
            parsed[static_cast<std::size_t>(each)] = ParseTextTable(EmbeddedTextFile(each));
        return parsed;
    }();
    return tables.at(static_cast<std::size_t>(language));
}

const std::string& Locale::Text(std::string_view key, Locales language) {
    if (const std::string* text = Find(key, language))
        return *text;
    throw std::out_of_range(fmt::format("There is no text with the key \"{}\".", key));
}

const std::string* Locale::Find(std::string_view key, Locales language) {
    const TextTable& table = Translation(language);
    const auto entry = table.find(key);
    return entry == table.end() ? nullptr : &entry->second;
}

bool Locale::HasAccessor(std::string_view key) {
    static const std::unordered_set<std::string_view> keys{
#define LOCALE_KEY(key) #key,
#include "localisation/LocaleKeys.inc"
#undef LOCALE_KEY
    };
    return keys.contains(key);
}

}
