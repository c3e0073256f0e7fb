#pragma once

#include "platform/core/ChangeMarks.h"
#include "platform/render/Bitmap.h"
#include "platform/render/DeviceResource.h"

#include <memory>
#include <utility>

namespace Branwick {

enum class TextureFilter { Nearest, Linear, Mipmapped };

/// A bitmap that can be drawn. It needs no window: the device copies it on first use and after each change.
class Texture {
public:
    explicit Texture(Bitmap bitmap, TextureFilter filter = TextureFilter::Linear, bool repeats = false);

    int Width() const { return _bitmap.Width(); }
    int Height() const { return _bitmap.Height(); }
    const Bitmap& Picture() const { return _bitmap; }
    TextureFilter Filter() const { return _filter; }
    bool Repeats() const { return _repeats; }

    /// Overwrites the part whose bottom left corner is (x, y); only the rows touched are sent to the device again.
    void Write(int x, int y, const Bitmap& part);
    /// Takes a new picture, of any size.
    void Replace(Bitmap bitmap);
    /// Rises with every change.
    unsigned Version() const { return _version; }
    /// Raised by every change.
    const ChangeMarks& Changes() const { return _marks; }

    /// For the device: the rows [first, second) changed since it last asked.
    std::pair<int, int> TakeChangedRows() const { return std::exchange(_changedRows, {0, 0}); }
    DeviceSlot& Slot() const { return _slot; }

private:
    Bitmap _bitmap;
    TextureFilter _filter;
    bool _repeats;
    unsigned _version = 0;
    ChangeMarks _marks;
    mutable std::pair<int, int> _changedRows;
    mutable DeviceSlot _slot;
};

using TextureRef = std::shared_ptr<Texture>;

inline TextureRef MakeTexture(Bitmap bitmap, TextureFilter filter = TextureFilter::Linear, bool repeats = false) {
    return std::make_shared<Texture>(std::move(bitmap), filter, repeats);
}

}  // namespace Branwick
