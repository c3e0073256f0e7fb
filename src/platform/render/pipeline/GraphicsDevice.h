#pragma once

#include "platform/render/Bitmap.h"
#include "platform/render/Graphics.h"

namespace Branwick {
struct DrawList;

/// What rasterises draw lists. The backend has the real one.
class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    /// Whether the main processor does the drawing.
    virtual bool IsSoftware() const = 0;
    /// Starts a new image with the world.
    virtual void DrawWorld(const DrawList& list, FrameStatistics& statistics) = 0;
    /// Draws over the image last started.
    virtual void DrawOverlay(const FlatBatch& batch, FrameStatistics& statistics) = 0;
    virtual Bitmap ReadImage() = 0;
    /// Whether the screen's picture is still being smoothed, a little more with each frame.
    virtual bool IsRefining() const { return false; }
};

}  // namespace Branwick
