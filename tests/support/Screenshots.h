// Real drawing for any test that uses the runtime, with no display. Frames are stepped undrawn; only these draw.
#pragma once

#include "platform/render/Bitmap.h"

#include <string_view>

namespace Branwick {

/// Gives `Graphics` a device for the rest of the program. Call it before code under test captures pictures of its own.
void EnableDrawing();

/// Draws the frame as things stand, at the size of `Screen`. Step a frame first, so that widgets are laid out.
Bitmap TakeScreenshot();

/// Both write screenshots/<name>.png in the build folder.
Bitmap SaveScreenshot(std::string_view name);
void SavePicture(std::string_view name, const Bitmap& picture);

}  // namespace Branwick
