#pragma once

// Chooses among the installed fonts: Noto Sans, then Noto Sans CJK, then whichever font has the character.

#include <string_view>

namespace Branwick {

class Font;

enum class FontWeight { Regular, Bold };

// Chinese, Japanese and Korean share characters but draw them differently.
enum class HanStyle { None, Chinese, Japanese, Korean };

namespace Fonts {

// Judged from the text itself: kana make it Japanese and hangul Korean.
HanStyle HanStyleOf(std::u32string_view text);
bool IsHangul(char32_t character);

// Null only on a machine without any font.
const Font* For(char32_t character, FontWeight weight, HanStyle style);

}
}
