#pragma once

#include <string_view>

/// The text of every shader. Each holds both stages; variants are chosen by macros. Colours leave premultiplied.
namespace Branwick::Shaders {

/// Batches. Macros: LIT, LAID, GROUND, WATER, TEXTURED, BLENDED, ADDITIVE, SHADOWED, SOFT, IN_SHADE (where no sun
/// reaches).
extern const std::string_view Surface;
/// Batches as the sun sees them.
extern const std::string_view ShadowCaster;
/// Repaints the scenery where the shadows of movers fall. Macros: SOFT, FETCHED (reads the image under it).
extern const std::string_view MoverShadows;
/// Darkens the scenery's creases.
extern const std::string_view Obscurance;
/// The nearest and the farthest depth in each square tile of a map's texels, as two 16-bit numbers.
extern const std::string_view ShadowTiles;
/// A texture, pixel for pixel.
extern const std::string_view Copy;
/// Canvases. Macros: TEXTURED, GREYSCALE, DISTANCE_FIELD.
extern const std::string_view Flat;
/// Comes before each of the above.
extern const std::string_view Common;

}  // namespace Branwick::Shaders
