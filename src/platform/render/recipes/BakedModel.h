// A model ready to be shown: one mesh for all that stands still and one for each moving part, shared by every copy.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Mesh.h"
#include "platform/render/animation/AnimationClip.h"

namespace Branwick {

class ClipPlayer;
class SceneObject;

/// What a caller hangs its own components on, in one copy of a model.
struct ModelParts {
    /// On the object that the model was built on; none for a model without clips.
    ClipPlayer* Player = nullptr;
    /// Empty objects at the chimneys, each named after its kind of smoke.
    std::vector<SceneObject*> Emitters;
};

struct BakedModel {
    /// The clip that plays by itself, if the model has it.
    static constexpr std::string_view DefaultClipName = "run";

    struct Node {
        std::string Name;
        size_t Parent = 0;
        /// Of the node's mount. The node itself rests at the mount's origin, and clips move it from there.
        Vec3 Position{};
        Quat Rotation{1, 0, 0, 0};
        MeshRef Geometry = std::make_shared<Mesh>();
    };

    struct Emitter {
        std::string Kind;
        size_t Node = 0;
        Vec3 Position{};
    };

    /// The first is the model itself; parents come before their children.
    std::vector<Node> Nodes = std::vector<Node>(1);
    std::vector<Emitter> Emitters;
    /// In the order of the recipe.
    std::vector<ClipRef> Clips;

    ClipRef FindClip(std::string_view name) const;
    int TriangleCount() const;
    /// Round all nodes at rest.
    Bounds RestBounds() const;

    /// Gives the object the model's renderer, and children for its moving parts.
    ModelParts BuildOn(SceneObject& object) const;
};

using ModelRef = std::shared_ptr<const BakedModel>;

}
