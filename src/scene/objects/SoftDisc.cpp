/*
 * Paints one white disc on first use, keeps it for later calls, and appends level quads showing it
 * to a caller's mesh; the colour goes into the vertices.
 */
#include "scene/objects/SoftDisc.h"

namespace Branwick::inline Client {

namespace {

constexpr int Pixels = 64;

Bitmap Paint() {
    Bitmap disc(Pixels, Pixels);
    for (int y = 0; y < Pixels; ++y) {
        for (int x = 0; x < Pixels; ++x) {
            // Maps pixels 0 to 63 onto -1 to 1. The corners lie about 1.41 from the middle, where
            // smoothstep stays at 1 and alpha at 0.
            const float fromMiddle = glm::length(Vec2(x, y) * 2.f / (Pixels - 1.f) - 1.f);
            disc.At(x, y) = Color::White().WithAlpha(1 - glm::smoothstep(0.f, 1.f, fromMiddle));
        }
    }
    return disc;
}

}

const TextureRef& SoftDisc::Picture() {
    static const TextureRef picture = MakeTexture(Paint());
    return picture;
}

void SoftDisc::Add(Mesh& mesh, const Vec3& centre, float size, Color color) {
    // Indices count from the vertices already present, so several patches can share one mesh.
    const auto first = static_cast<std::uint32_t>(mesh.Positions.size());
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        mesh.Positions.push_back(centre + Vec3(corner.x - 0.5f, 0, corner.y - 0.5f) * size);
        mesh.Uvs[0].emplace_back(corner, 0, 0);
        mesh.Colors.push_back(color);
    }
    for (const std::uint32_t corner : {0, 2, 1, 1, 2, 3})
        mesh.Indices.push_back(first + corner);
}

}
