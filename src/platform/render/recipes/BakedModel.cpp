/*
 * Measures a baked model and puts copies of it on scene objects. The nodes form a tree stored with
 * parents first, so RestBounds and BuildOn each go through it once and find a node's parent
 * already done. Emitters are placed after the nodes because they refer to them by index.
 */
#include "platform/render/recipes/BakedModel.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/animation/ClipPlayer.h"

namespace Branwick {

ClipRef BakedModel::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(Clips, name, &AnimationClip::Name);
    return found == Clips.end() ? nullptr : *found;
}

int BakedModel::TriangleCount() const {
    int count = 0;
    for (const Node& node : Nodes)
        count += node.Geometry->TriangleCount();
    return count;
}

Bounds BakedModel::RestBounds() const {
    std::vector<Mat4> toModel(Nodes.size(), Mat4(1));
    Bounds bounds;
    for (size_t i = 0; i < Nodes.size(); ++i) {
        // The first node is its own parent, and its entry still holds the identity here, so the
        // product is just its own pose.
        toModel[i] = toModel[Nodes[i].Parent] * ComposeMatrix(Nodes[i].Position, Nodes[i].Rotation, Vec3(1));
        for (const Vec3& position : Nodes[i].Geometry->Positions)
            bounds.Include(TransformPoint(toModel[i], position));
    }
    return bounds;
}

ModelParts BakedModel::BuildOn(SceneObject& object) const {
    std::vector<SceneObject*> objects;
    for (const Node& node : Nodes) {
        SceneObject* target = &object;
        if (!objects.empty()) {
            // The mount keeps the resting pose and the named child starts at its origin, so a clip
            // can move the child without losing where the part belongs.
            SceneObject& mount = objects[node.Parent]->CreateChild("Mount");
            mount.SetLocalPosition(node.Position);
            mount.SetLocalRotation(node.Rotation);
            target = &mount.CreateChild(node.Name);
        }
        if (node.Geometry->TriangleCount() > 0)
            target->Add<MeshRenderer>(node.Geometry);
        objects.push_back(target);
    }

    ModelParts parts;
    for (const Emitter& emitter : Emitters) {
        parts.Emitters.push_back(&objects[emitter.Node]->CreateChild(emitter.Kind));
        parts.Emitters.back()->SetLocalPosition(emitter.Position);
    }
    if (!Clips.empty()) {
        const ClipRef running = FindClip(DefaultClipName);
        parts.Player = &object.Add<ClipPlayer>(Clips, running != nullptr);
        if (running) {
            parts.Player->SetClip(running);
            parts.Player->Sample();
            // An inactive object gets its clip and one sample, but is not set playing.
            if (object.IsActive())
                parts.Player->Play();
        }
    }
    return parts;
}

}
