#pragma once

#include "platform/core/Event.h"
#include "platform/render/Bitmap.h"

namespace Branwick {
class Camera;
class FlatBatch;
class GraphicsDevice;

/// What the last frame or picture cost.
struct FrameStatistics {
    int DrawCalls = 0;
    int Triangles = 0;
    /// Of those, the triangles whose sunlight was known without looking their shadows up.
    int SunKnown = 0;
    /// Whether the scenery or its shadows had to be drawn afresh rather than taken from the frame before.
    bool RedrewScenery = false;
    bool RedrewShadows = false;
    /// The frame would have looked just like the one before, so nothing was drawn.
    bool Unchanged = false;
    /// Only what moves differed from the frame before, so that frame was kept and drawn again only around it.
    bool KeptFrame = false;
};

/// Draws the frame: the world as the topmost enabled camera sees it, then the overlay. Without a device nothing is
/// drawn and pictures come back blank, so the game runs all the same.
namespace Graphics {

/// Raised when a camera draws, for canvases that stand in the world.
inline Event<const Camera&, FlatBatch&> DrawingWorld;
/// Raised once per drawn frame for canvases on the screen; positions are pixels from the bottom left.
inline Event<FlatBatch&> DrawingOverlay;

/// Level 0 has plain shadows, level 1 softer ones, level 2 finer ones as well.
inline constexpr int QualityLevelCount = 3;
int QualityLevel();
void SetQualityLevel(int level);
/// The level in force until one is set: the lowest without a graphics processor, else the highest.
int DefaultQualityLevel();

/// Draws nothing when the frame would look just like the last one.
void DrawFrame();
/// Draws the frame as things stand now and returns it.
Bitmap CaptureScreen();
/// Draws what one camera sees, without the overlay, into a picture of any size. The camera need not be enabled.
Bitmap Capture(const Camera& camera, int width, int height);
const FrameStatistics& Statistics();

/// Set by the window while it is open.
void SetDevice(GraphicsDevice* device);
/// The device that frames are drawn with, if any.
GraphicsDevice* Device();

}  // namespace Graphics
}  // namespace Branwick
