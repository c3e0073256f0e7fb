#pragma once

#include "localisation/TextTable.h"

#include <array>
#include <string>
#include <string_view>

namespace Branwick {

/// Every text of the game, by language and key. The table is part of the program: it is built at its first use and
/// never changes, so references into it stay valid. No language falls back on another.
class Locale {
public:
    enum class Locales {
        English,
        Russian,
        German,
        Polish,
        Brazilian,
        French,
        Italian,
        Spanish,
        Japanese,
        Chinese,
        Korean,
        Turkish,
        Swedish,
        Czech
    };

    static constexpr std::array AllLanguages{Locales::English,   Locales::Russian, Locales::German,  Locales::Polish,
                                             Locales::Brazilian, Locales::French,  Locales::Italian, Locales::Spanish,
                                             Locales::Japanese,  Locales::Chinese, Locales::Korean,  Locales::Turkish,
                                             Locales::Swedish,   Locales::Czech};

    /// The language the game shows. Nothing switches it.
    static constexpr Locales Current = Locales::Chinese;

    static const TextTable& Translation(Locales language);

    /// The name of the language's file in assets/texts, without its extension: "English" for English.
    static std::string_view FileName(Locales language);

    /// The text as written, format items included. When the language lacks the key, the key itself, so that a missing
    /// text shows where it belongs and stops nothing; the first time, the log names the key and the file it is missing
    /// from.
    static const std::string& Text(std::string_view key, Locales language = Current);

    /// Null when the language lacks the key.
    static const std::string* Find(std::string_view key, Locales language = Current);

    /// Whether the key names one of the accessors below. Only those texts take format arguments.
    static bool HasAccessor(std::string_view key);

    // One accessor for each key of the English file but the tutorial steps: Locale::Victory() is the text of "Victory".
#define LOCALE_KEY(key)               \
    static const std::string& key() { \
        return Text(#key);            \
    }
#include "localisation/LocaleKeys.inc"
#undef LOCALE_KEY
};

}
