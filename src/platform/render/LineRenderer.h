#pragma once

#include "platform/render/MeshRenderer.h"

#include <optional>
#include <vector>

namespace Branwick {

/// An unlit ribbon through points of the world, always turned to the camera. Its colour is `Tint`. Its mesh is made
/// anew only when the points, the width or the camera have changed, so that a still line lets the screen stand still.
class LineRenderer : public MeshRenderer {
public:
    LineRenderer();

    std::vector<Vec3> Points;
    float Width = 0.1f;
    /// Joins the last point to the first.
    bool Closed = false;

protected:
    void BeforeDraw(const Camera& camera) override;

private:
    /// What the mesh was made from.
    struct Made {
        std::vector<Vec3> Points;
        float Width;
        bool Closed;
        Vec3 Eye;

        bool operator==(const Made&) const = default;
    };
    std::optional<Made> _made;
};

}  // namespace Branwick
