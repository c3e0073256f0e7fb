// While one exists, drawn frames build their draw lists but nothing is rasterised: for measuring a frame's own cost.
#pragma once

#include "platform/render/pipeline/GraphicsDevice.h"

namespace Branwick {

class IdleGraphicsDevice : public GraphicsDevice {
public:
    IdleGraphicsDevice() { Graphics::SetDevice(this); }
    ~IdleGraphicsDevice() override { Graphics::SetDevice(nullptr); }

    bool IsSoftware() const override { return true; }
    void DrawWorld(const DrawList&, FrameStatistics&) override {}
    void DrawOverlay(const FlatBatch&, FrameStatistics&) override {}
    Bitmap ReadImage() override { return {}; }
};

}  // namespace Branwick
