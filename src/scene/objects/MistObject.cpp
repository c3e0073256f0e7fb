/*
 * Builds two flat layers of soft discs above the object when it wakes, and then turns them against
 * each other. The mesh is made once; each frame changes just the layers' rotation.
 */
#include "scene/objects/MistObject.h"

#include "platform/core/Clock.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "scene/objects/SoftDisc.h"

namespace Branwick::inline Client {

namespace {

constexpr int LayerCount = 2;
constexpr float LayerGap = 0.3f;
constexpr int WispsPerLayer = 9;
/// In shares of the bank's width: the size of a wisp, and how far the outermost lies from the middle.
constexpr float WispSize = 0.5f;
constexpr float Reach = 0.33f;
constexpr float WispOpacity = 0.5f;
/// Successive wisps of a spiral that turns by this angle spread evenly.
constexpr float GoldenAngle = 137.5f;
constexpr float DegreesPerSecond = 4;

}

void MistObject::OnWake() {
    static const MaterialRef mist = MakeMaterial(
        {.Name = "Mist", .Shade = Shading::Unlit, .Blend = Blending::Alpha, .MainTexture = SoftDisc::Picture()});
    // The shorter side sets the scale, so on an oblong footprint the mist stays a round bank.
    const auto width = static_cast<float>(std::min(_size.X, _size.Y));
    for (int i = 0; i < LayerCount; ++i) {
        SceneObject& layer = *_layers.emplace_back(&Object().CreateChild("Mist"));
        layer.SetLocalPosition(Axis::Up * (LayerGap * static_cast<float>(i + 1)));
        Mesh& mesh = layer.Add<MeshRenderer>(nullptr, mist).EnsureMesh();
        for (int wisp = 0; wisp < WispsPerLayer; ++wisp) {
            // The square root gives each wisp an equal share of the area, so the middle is not
            // crowded. At width 4 the first lies about 0.31 from the centre and the ninth about
            // 1.28.
            const float distance = width * Reach * std::sqrt((static_cast<float>(wisp) + 0.5f) / WispsPerLayer);
            const Quat turn = AroundAxis(Axis::Up, GoldenAngle * static_cast<float>(wisp + i * WispsPerLayer));
            SoftDisc::Add(mesh, turn * Axis::Forward * distance, width * WispSize, _color.WithAlpha(WispOpacity));
        }
    }
}

void MistObject::OnUpdate() {
    if (Clock::Delta() == 0)
        return;
    float turn = DegreesPerSecond * Clock::Delta();
    for (SceneObject* layer : _layers) {
        layer->SetLocalEuler(layer->LocalEuler() + Axis::Up * turn);
        // Flipping the sign makes neighbouring layers turn in opposite directions.
        turn = -turn;
    }
}

}
