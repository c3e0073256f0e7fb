#include "localisation/Locale.h"

#include "localisation/EmbeddedTexts.h"

#include "platform/core/Log.h"

#include <mutex>
#include <set>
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

namespace {

// The keys that were asked for and found missing, each once per language. A set keeps its strings in place, so the
// key handed out in place of the text stays valid.
const std::string& MissingText(std::string_view key, Locale::Locales language) {
    static std::mutex guard;
    static std::set<std::pair<Locale::Locales, std::string>, std::less<>> missing;
    const std::scoped_lock lock(guard);
    const auto [entry, isNew] = missing.emplace(language, std::string(key));
    if (isNew)
        Log::Error(
            "assets/texts/{}.txt has no text with the key \"{}\", which is shown in its place. Every language "
            "must have every key.",
            Locale::FileName(language), key);
    return entry->second;
}

}

std::string_view Locale::FileName(Locales language) {
    // In the order of Locales; Embed.cmake names each file's case after its value.
    static constexpr std::array<std::string_view, AllLanguages.size()> names{
        "English", "Russian",  "German",  "Polish", "Brazilian", "French",  "Italian",
        "Spanish", "Japanese", "Chinese", "Korean", "Turkish",   "Swedish", "Czech"};
    return names.at(static_cast<std::size_t>(language));
}

const std::string& Locale::Text(std::string_view key, Locales language) {
    if (const std::string* text = Find(key, language))
        return *text;
    return MissingText(key, language);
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
