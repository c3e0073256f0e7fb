#pragma once

#include "platform/render/MeshRenderer.h"

#include <optional>

namespace Branwick {

/// A texture, or a part of one.
struct TextureRegion {
    TextureRef Source;
    Rect Uv = {{0, 0}, {1, 1}};

    bool operator==(const TextureRegion&) const = default;
};

/// An unlit, blended picture standing in the world, centred on its object and one unit high. It lies in the object's
/// xy plane unless it faces the camera. Its mesh is made anew only when the picture or its turn has changed.
class SpriteRenderer : public MeshRenderer {
public:
    explicit SpriteRenderer(TextureRegion picture = {});

    TextureRegion Picture;
    bool FacesCamera = false;

protected:
    void BeforeDraw(const Camera& camera) override;

private:
    /// What the mesh was made from.
    struct Made {
        Rect Uv;
        Vec2 Pixels;
        Quat Turn;

        bool operator==(const Made&) const = default;
    };
    std::optional<Made> _made;
};

}  // namespace Branwick
