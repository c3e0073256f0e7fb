/*
 * Finds a font for a character through fontconfig and keeps both the answers and the opened fonts.
 * For tries the preferred families first and then asks for a font that has the character. The
 * style it is given comes from HanStyleOf, which judges a whole text, so that shared characters in
 * it are drawn in one manner. A single shelf, made at the first call, serves all callers.
 */
#include "platform/ui/text/Fonts.h"

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>

#include <fontconfig/fontconfig.h>

#include "platform/ui/text/Font.h"

namespace Branwick::Fonts {
namespace {

// Indexed by HanStyle, so the order must match the enum; None gives the plain family.
constexpr const char* Families[] = {"Noto Sans", "Noto Sans CJK SC", "Noto Sans CJK JP", "Noto Sans CJK KR"};

// Chinese and Japanese set these as wide as their other characters.
constexpr std::u32string_view WidePunctuation = U"“”‘’…—";

// Ends before the middle dot U+30FB and the long-vowel mark U+30FC, so these alone do not make a
// text Japanese.
bool IsKana(char32_t character) {
    return character >= 0x3041 && character <= 0x30FA;
}

bool IsHan(char32_t character) {
    return character >= 0x3400 && character <= 0x9FFF;
}

// Fonts stay open for the whole run, since shaped texts point at them.
class FontShelf {
public:
    // The best match for the family; with a character, the best among those that have it.
    const Font* Find(HanStyle family, FontWeight weight, char32_t character = 0) {
        // A null answer is kept too, so a search that found nothing is not repeated.
        const auto [match, isNew] = _matches.try_emplace({family, weight, character});
        if (isNew)
            match->second = Match(Families[static_cast<int>(family)], weight, character);
        return match->second;
    }

private:
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

    const Font* Match(const char* family, FontWeight weight, char32_t character) {
        const Pattern wanted(FcPatternCreate(), FcPatternDestroy);
        FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
        FcPatternAddInteger(wanted.get(), FC_WEIGHT, weight == FontWeight::Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddBool(wanted.get(), FC_OUTLINE, FcTrue);
        FcPatternAddBool(wanted.get(), FC_COLOR, FcFalse);
        if (character != 0) {
            FcCharSet* const characters = FcCharSetCreate();
            FcCharSetAddChar(characters, character);
            FcPatternAddCharSet(wanted.get(), FC_CHARSET, characters);
            FcCharSetDestroy(characters);
        }
        // Both substitutions have to be done before FcFontMatch is asked.
        FcConfigSubstitute(_config.get(), wanted.get(), FcMatchPattern);
        FcDefaultSubstitute(wanted.get());

        FcResult result{};
        const Pattern found(FcFontMatch(_config.get(), wanted.get(), &result), FcPatternDestroy);
        FcChar8* path = nullptr;
        int index = 0;
        if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &path) != FcResultMatch)
            return nullptr;
        FcPatternGetInteger(found.get(), FC_INDEX, 0, &index);
        // Copied, because the path belongs to the found pattern and goes with it.
        const std::string file = reinterpret_cast<const char*>(path);
        // Several searches can lead to the same file, which is then opened only once. A map does
        // not move its elements, so the pointer holds while more fonts are added.
        return &_fonts.try_emplace({file, index}, file, index).first->second;
    }

    std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> _config{FcInitLoadConfigAndFonts(), FcConfigDestroy};
    std::map<std::pair<std::string, int>, Font> _fonts;
    std::map<std::tuple<HanStyle, FontWeight, char32_t>, const Font*> _matches;
};

}

bool IsHangul(char32_t character) {
    return character >= 0xAC00 && character <= 0xD7A3;
}

// Kana is looked for first, since Japanese mixes it with Han characters. Only Han without kana or
// hangul counts as Chinese.
HanStyle HanStyleOf(std::u32string_view text) {
    if (std::ranges::any_of(text, IsKana))
        return HanStyle::Japanese;
    if (std::ranges::any_of(text, IsHangul))
        return HanStyle::Korean;
    return std::ranges::any_of(text, IsHan) ? HanStyle::Chinese : HanStyle::None;
}

const Font* For(char32_t character, FontWeight weight, HanStyle style) {
    static FontShelf shelf;
    const bool wide = (style == HanStyle::Chinese || style == HanStyle::Japanese) &&
                      WidePunctuation.find(character) != std::u32string_view::npos;
    const HanStyle eastern = style == HanStyle::None ? HanStyle::Chinese : style;
    // In a Chinese text the character “…” is tried in the Chinese family at once, while a Latin
    // letter goes to Noto Sans first. Without a style, the Chinese family is the second try.
    for (const HanStyle family : {wide ? eastern : HanStyle::None, eastern}) {
        const Font* const font = shelf.Find(family, weight);
        // Fontconfig gives the nearest font when the family is not installed, so the character
        // still has to be checked. Null means that not even that was found.
        if (!font || font->Has(character))
            return font;
    }
    return shelf.Find(HanStyle::None, weight, character);
}

}
