/*
 * Opens one font file with both HarfBuzz, which shapes, and FreeType, which draws. Shape gives
 * glyph ids with measures that hold at any size; Rasterise draws one such id at a size in pixels.
 * Rasterise sets the size and the shift on the one FreeType face, so two calls on the same font
 * must not overlap.
 */
#include "platform/ui/text/Font.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

namespace Branwick {
namespace {

// FreeType counts in 64ths of a pixel: a shift of 0.25 becomes 16.
constexpr float FixedPointOne = 64;

// Without ligatures every character has a place of its own for the caret.
constexpr hb_feature_t NoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};

}

struct Font::Handles {
    // Closing the library closes its face too. This also runs when the Font constructor throws, as
    // the member is complete by then.
    ~Handles() {
        hb_font_destroy(Shaper);
        FT_Done_FreeType(Library);
    }

    FT_Library Library = nullptr;
    FT_Face Face = nullptr;
    hb_font_t* Shaper = nullptr;
};

Font::Font(const std::string& path, int index) : _handles(std::make_unique<Handles>()) {
    if (FT_Init_FreeType(&_handles->Library) || FT_New_Face(_handles->Library, path.c_str(), index, &_handles->Face))
        throw std::runtime_error("Cannot read the font " + path);

    hb_blob_t* const file = hb_blob_create_from_file(path.c_str());
    hb_face_t* const face = hb_face_create(file, index);
    // The font holds on to the face and the face to the blob, so our own references can go at
    // once.
    _handles->Shaper = hb_font_create(face);
    hb_face_destroy(face);
    hb_blob_destroy(file);
}

Font::~Font() = default;

bool Font::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(_handles->Shaper, character, &glyph);
}

void Font::Shape(std::u32string_view text, size_t begin, size_t end, std::vector<Glyph>& glyphs) const {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    // The cluster is the index in the whole text, not in the run, so the glyphs of several runs
    // fit together.
    for (size_t i = begin; i < end; ++i)
        hb_buffer_add(buffer.get(), text[i], i);
    // Direction and language are set before the guess, which fills in only what is still open.
    // Left to right keeps the clusters in rising order.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(_handles->Shaper, buffer.get(), &NoLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* const infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* const places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // HarfBuzz answers in the font's own units by default: with 1000 to the em, an advance of 600
    // gives 0.6.
    const auto inEms = [em = static_cast<float>(hb_face_get_upem(hb_font_get_face(_handles->Shaper)))](int units) {
        return static_cast<float>(units) / em;
    };
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({this, infos[i].codepoint, infos[i].cluster, inEms(places[i].x_advance),
                          inEms(places[i].x_offset), inEms(places[i].y_offset)});
    }
}

GlyphMask Font::Rasterise(uint32_t glyph, float pixelsPerEm, float shift) const {
    const FT_Face face = _handles->Face;
    FT_Vector pen{std::lround(shift * FixedPointOne), 0};
    FT_Set_Transform(face, nullptr, &pen);
    // Light hinting snaps only heights to the pixel grid, so that the measured widths hold at every size.
    if (FT_Set_Char_Size(face, 0, std::lround(pixelsPerEm * FixedPointOne), 0, 0) ||
        FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP))
        return {};

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    GlyphMask mask{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), face->glyph->bitmap_left};
    // A top of 10 and a height of 13 give -3: the glyph reaches three pixels below the baseline.
    mask.Bottom = face->glyph->bitmap_top - mask.Height;
    // The next load overwrites FreeType's bitmap, so it is copied out. Its rows may be padded,
    // hence the step by pitch.
    for (ptrdiff_t row = mask.Height - 1; row >= 0; --row)
        std::copy_n(bitmap.buffer + row * bitmap.pitch, mask.Width, std::back_inserter(mask.Coverage));
    return mask;
}

}
