#include "scene/objects/FlareObject.h"

#include "platform/core/SceneObject.h"

namespace Branwick::inline Client {

namespace {

constexpr int GlowPixels = 64;
constexpr float GlowStrength = 0.45f;

TextureRef MakeGlow() {
    Bitmap glow(GlowPixels, GlowPixels);
    for (int y = 0; y < GlowPixels; ++y) {
        for (int x = 0; x < GlowPixels; ++x) {
            const float nearness = Clamp01(1 - glm::length(Vec2(x, y) * 2.f / (GlowPixels - 1.f) - 1.f));
            glow.At(x, y) = Color::White().WithAlpha(GlowStrength * nearness * nearness);
        }
    }
    return MakeTexture(std::move(glow));
}

}

// On waking, so that a thumbnail's copy, which never sees a frame, has its glow too.
void FlareObject::OnWake() {
    // Over everything, or the ground's slopes would cut edges into it.
    static const MaterialRef light = MakeMaterial({.Name = "Flare",
                                                   .Shade = Shading::Unlit,
                                                   .Blend = Blending::Additive,
                                                   .MainTexture = MakeGlow(),
                                                   .AlwaysOnTop = true});
    const float half = _size / 2;
    auto square = std::make_shared<Mesh>();
    square->Positions = {{-half, 0, -half}, {half, 0, -half}, {-half, 0, half}, {half, 0, half}};
    square->Uvs[0] = {{0, 0, 0, 0}, {1, 0, 0, 0}, {0, 1, 0, 0}, {1, 1, 0, 0}};
    square->Colors.assign(square->Positions.size(), _color);
    square->Indices = {0, 2, 1, 1, 2, 3};
    Object().Add<MeshRenderer>(square, light);
}

}
