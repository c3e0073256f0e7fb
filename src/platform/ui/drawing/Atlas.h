// The one texture that holds every glyph, icon and rounded corner in use, each drawn at the size it is shown. When it
// is full it starts afresh.
#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"
#include "platform/ui/text/Font.h"

namespace Branwick::Atlas {

struct Entry {
    TextureRef Page;
    Rect Uv;
    /// In pixels; for a glyph, relative to the pen.
    Rect Extent;
};

/// An entry is good until the next one is asked for.
const Entry& GlyphOf(const Glyph& glyph, float pixelsPerEm, float shift);
/// An icon that cannot be read is logged once, and is empty.
const Entry& Icon(const std::string& name, int side);
/// Blur spreads its edge that far to both sides; with a thickness it is a ring.
const Entry& Disc(int radius, int thickness, int blur);

}
