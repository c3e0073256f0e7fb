/*
 * Decodes UTF-8 into code points and encodes them back, with one table of the smallest value for
 * each length serving both ways.
 */
#include "platform/ui/text/Utf8.h"

#include <bit>
#include <optional>

namespace Branwick {
namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t SmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

std::optional<char32_t> DecodeSequence(std::string_view bytes, size_t length) {
    if (length < 2 || length > 4 || bytes.size() < length)
        return std::nullopt;
    // The shift keeps the payload bits of the lead: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. E2
    // 82 AC starts as 2, becomes 0x82 and ends as 0x20AC.
    char32_t value = static_cast<unsigned char>(bytes[0]) & (0x7F >> length);
    for (const char byte : bytes.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80)
            return std::nullopt;
        value = value << 6 | (byte & 0x3F);
    }
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    // A value below the smallest for its length is an overlong form: C0 80 decodes to 0, under
    // 0x80, and is refused.
    if (value < SmallestOfLength[length] || value > 0x10FFFF || surrogate)
        return std::nullopt;
    return value;
}

}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string result;
    result.reserve(text.size());
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        const size_t length = std::countl_one(lead);
        const std::optional<char32_t> sequence = DecodeSequence(text, length);
        result += length == 0 ? lead : sequence.value_or(Replacement);
        // A failed sequence uses up one byte only, so decoding tries again at the very next one.
        text.remove_prefix(sequence ? length : 1);
    }
    return result;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t character : text) {
        int length = 1;
        while (length < 4 && character >= SmallestOfLength[length + 1])
            ++length;
        // The cast to char keeps the low byte: 0xFF00 >> 3 is 0x1FE0, which leaves the lead mark
        // 0xE0.
        const unsigned leadBits = length == 1 ? 0 : 0xFF00U >> length;
        result += static_cast<char>(leadBits | character >> 6 * (length - 1));
        for (int rest = length - 2; rest >= 0; --rest)
            result += static_cast<char>(0x80 | (character >> 6 * rest & 0x3F));
    }
    return result;
}

}
