/*
 * Places level objects on the terrain and makes sure that each has a collider once it has woken.
 * An existing collider is kept; otherwise a box is added and fitted to the first model found in
 * the object's tree.
 */
#include "scene/objects/LevelObject.h"

#include <algorithm>

#include "game_state/rules/LevelObjectModelUtils.h"
#include "platform/render/MeshRenderer.h"

namespace Branwick::inline Client {

namespace {

// Swaps y and z, so (2, 3, 5) becomes (2, 5, 3).
Vec3 WithZUp(const Vec3& vector) {
    return {vector.x, vector.z, vector.y};
}

}

Vec3 LevelObject::GetPosition(const TerrainModel& terrain, const LevelObjectParameters& parameters, Vector2I cell,
                              float angle, Vec3 offset) {
    return LevelObjectModelUtils::GetPosition(terrain, parameters, cell, angle, offset);
}

void LevelObject::Place(SceneObject& transform, const LevelObjectParameters& parameters, const TerrainModel& terrain,
                        Vector2I cell, float angle, Vec3 offset, float scale) {
    // Only the turn about y is replaced; the tilt about x and z that the object already has is
    // kept.
    const Vec3 euler = transform.Euler();
    transform.SetPosition(GetPosition(terrain, parameters, cell, angle, offset));
    transform.SetEuler({euler.x, angle, euler.z});
    transform.SetLocalScale(scale);
}

// Searches depth first and stops at the first renderer, so further models do not widen the box.
// Returns false, with the box untouched, when there is none.
bool LevelObject::AdjustCollider(BoxCollider& box, const SceneObject& object) {
    if (const auto* renderer = object.Find<MeshRenderer>()) {
        const Bounds bounds = renderer->WorldBounds();
        box.Center = WithZUp(bounds.Center() - object.Position());
        box.Size = WithZUp(bounds.Size());
        return true;
    }
    return std::ranges::any_of(object.Children(),
                               [&](const SceneObject* child) { return AdjustCollider(box, *child); });
}

void LevelObject::OnWake() {
    // This override hides the base's, which must still run or an object without an id would stay
    // without one.
    IdentifiedBehaviour::OnWake();
    Object().SetLayer(Layer);
    _collider = Object().Find<Branwick::Collider>();
    if (!_collider) {
        auto& box = Object().Add<BoxCollider>();
        // The result may be ignored: with no model to fit, the new box keeps its default shape and
        // still serves as the collider.
        AdjustCollider(box, Object());
        _collider = box;
    }
    // Set for a collider that was found as well as for one made here.
    _collider->IsTrigger = true;
}

}
