#include "scene/objects/FlareObject.h"

#include "platform/core/SceneObject.h"
#include "scene/objects/SoftDisc.h"

namespace Branwick::inline Client {

// On waking, so that a thumbnail's copy, which never sees a frame, has its glow too.
void FlareObject::OnWake() {
    // Over everything, or the ground's slopes would cut edges into it.
    static const MaterialRef light = MakeMaterial({.Name = "Flare",
                                                   .Shade = Shading::Unlit,
                                                   .Blend = Blending::Additive,
                                                   .Tint = Color::White().WithAlpha(0.3f),
                                                   .MainTexture = SoftDisc::Picture(),
                                                   .AlwaysOnTop = true});
    SoftDisc::Add(Object().Add<MeshRenderer>(nullptr, light).EnsureMesh(), Vec3(0), _size, _color);
}

}
