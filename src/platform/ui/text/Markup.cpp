/*
 * Splits a label into its characters and an optional colour for each. ParseMarkup works from the
 * front and takes off an opening tag, a closing tag or a run of ordinary text, while a stack holds
 * the colours still open.
 */
#include "platform/ui/text/Markup.h"

#include <charconv>

#include "platform/ui/text/Utf8.h"

namespace Branwick {
namespace {

constexpr std::string_view OpeningTag = "<color=#";
constexpr std::string_view ClosingTag = "</color>";

// Takes a well-formed opening tag off the front of the text.
std::optional<uint32_t> TakeOpeningTag(std::string_view& text) {
    if (!text.starts_with(OpeningTag))
        return std::nullopt;
    const char* const digits = text.data() + OpeningTag.size();
    const char* const end = text.data() + text.size();
    uint32_t value = 0;
    const auto [close, error] = std::from_chars(digits, end, value, 16);
    const auto count = close - digits;
    if (error != std::errc{} || close == end || *close != '>' || (count != 6 && count != 8))
        return std::nullopt;
    text = {close + 1, end};
    // Six digits carry no alpha and become opaque: FF8000 turns into FF8000FF.
    return count == 8 ? value : value << 8 | 0xFF;
}

}

MarkedText ParseMarkup(std::string_view text) {
    MarkedText result;
    // The bottom entry, no colour, is never popped, so there is always a current one.
    std::vector<std::optional<uint32_t>> open{std::nullopt};
    while (!text.empty()) {
        if (const std::optional<uint32_t> color = TakeOpeningTag(text)) {
            open.push_back(color);
        } else if (text.starts_with(ClosingTag)) {
            text.remove_prefix(ClosingTag.size());
            if (open.size() > 1)
                open.pop_back();
        } else {
            // Searching from 1 takes along a '<' that began no tag, so every pass moves on: "a<b"
            // gives "a", then "<b".
            const std::string_view run = text.substr(0, text.find('<', 1));
            result.Characters += DecodeUtf8(run);
            // Only the new places get the current colour; earlier ones keep theirs.
            result.Colors.resize(result.Characters.size(), open.back());
            text.remove_prefix(run.size());
        }
    }
    return result;
}

MarkedText PlainText(std::string_view text) {
    MarkedText result{DecodeUtf8(text)};
    result.Colors.resize(result.Characters.size());
    return result;
}

}
