#pragma once

#include "platform/render/MeshRenderer.h"

#include <vector>

namespace Branwick {

/// An unlit ribbon through points of the world, always turned to the camera. Its colour is `Tint`.
class LineRenderer : public MeshRenderer {
public:
    LineRenderer();

    std::vector<Vec3> Points;
    float Width = 0.1f;
    /// Joins the last point to the first.
    bool Closed = false;

protected:
    void BeforeDraw(const Camera& camera) override;
};

}  // namespace Branwick
