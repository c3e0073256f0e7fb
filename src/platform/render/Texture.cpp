/*
 * Holds a bitmap with a version and one span of rows for the device to copy, both updated by every
 * change.
 */
#include "platform/render/Texture.h"

#include <algorithm>

namespace Branwick {

Texture::Texture(Bitmap bitmap, TextureFilter filter, bool repeats) : _filter(filter), _repeats(repeats) {
    Replace(std::move(bitmap));
}

void Texture::Write(int x, int y, const Bitmap& part) {
    _bitmap.Paste(part, x, y);
    ++_version;
    _marks.Raise();

    // Clamped to the picture: 10 rows written at y = -4 mark 0 to 6.
    std::pair rows(std::clamp(y, 0, Height()), std::clamp(y + part.Height(), 0, Height()));
    if (_changedRows.first < _changedRows.second)
        rows = {std::min(rows.first, _changedRows.first), std::max(rows.second, _changedRows.second)};
    _changedRows = rows;
}

void Texture::Replace(Bitmap bitmap) {
    _bitmap = std::move(bitmap);
    ++_version;
    _marks.Raise();
    _changedRows = {0, Height()};
}

}  // namespace Branwick
