#pragma once

// One installed typeface: it turns characters into glyphs and glyphs into coverage masks. Lengths are in ems.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Branwick {

class Font;

struct Glyph {
    const Font* Face = nullptr;
    uint32_t Id = 0;         // 0 is the "missing" box
    uint32_t Character = 0;  // index of the first character it stands for
    float Advance = 0;
    float X = 0;
    float Y = 0;
};

struct GlyphMask {
    int Width = 0;
    int Height = 0;
    int Left = 0;                   // from the pen to the left edge
    int Bottom = 0;                 // from the baseline up to the lower edge
    std::vector<uint8_t> Coverage;  // bottom row first
};

class Font {
public:
    // `index` picks a face out of a collection. Throws when the file is not a font.
    Font(const std::string& path, int index);
    ~Font();

    bool Has(char32_t character) const;

    // Appends the glyphs of text[begin, end).
    void Shape(std::u32string_view text, size_t begin, size_t end, std::vector<Glyph>& glyphs) const;

    // `shift` is the fraction of a pixel by which the pen stands right of the pixel grid.
    GlyphMask Rasterise(uint32_t glyph, float pixelsPerEm, float shift) const;

private:
    struct Handles;
    std::unique_ptr<Handles> _handles;
};

}
