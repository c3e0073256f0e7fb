// Where a scene object is: its local transform, and the world matrix cached from it.
#include "platform/core/SceneObject.h"

namespace Branwick {

void SceneObject::SetLocalPosition(const Vec3& position) {
    if (const Vec3 old = std::exchange(_position, position); old != _position)
        InvalidateWorldMatrix();
}

void SceneObject::SetLocalRotation(const Quat& rotation) {
    if (rotation == _rotation)
        return;
    _rotation = rotation;
    _euler.reset();
    InvalidateWorldMatrix();
}

void SceneObject::SetLocalEuler(const Vec3& degrees) {
    SetLocalRotation(FromEuler(degrees));
    // Stored after the call, because SetLocalRotation forgets the angles when the rotation
    // changes.
    _euler = degrees;
}

void SceneObject::SetLocalScale(const Vec3& scale) {
    if (const Vec3 old = std::exchange(_scale, scale); old != _scale)
        InvalidateWorldMatrix();
}

void SceneObject::SetPosition(const Vec3& position) {
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

void SceneObject::SetRotation(const Quat& rotation) {
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

void SceneObject::SetEuler(const Vec3& degrees) {
    // Without a turned parent, world and local angles agree, so they are stored as given and Euler
    // returns them exactly. Otherwise they go through a quaternion.
    if (IsParentTurned())
        SetRotation(FromEuler(degrees));
    else
        SetLocalEuler(degrees);
}

void SceneObject::SetParentKeepingWorld(SceneObject* parent) {
    // The world values must be read before SetParent, which keeps the local ones and thereby
    // changes them. A world scale of 6 under a parent of scale 2 becomes a local 3.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = Scale();
    SetParent(parent);
    SetPosition(position);
    SetRotation(rotation);
    SetLocalScale(parent ? scale / parent->Scale() : scale);
}

// Whatever lies below a stale object is stale already.
void SceneObject::InvalidateWorldMatrix() {
    if (std::exchange(_worldIsStale, true))
        return;
    _placeMarks.Raise();
    for (const auto& child : _children)
        child->InvalidateWorldMatrix();
}

void SceneObject::UpdateWorldMatrix() const {
    const Mat4 local = ComposeMatrix(_position, _rotation, _scale);
    // Asking the parent for its matrix refreshes every stale ancestor first. An up-to-date object
    // therefore has no stale ancestor, which is what lets InvalidateWorldMatrix stop at the first
    // stale object.
    _world = _parent ? _parent->WorldMatrix() * local : local;
    _worldIsStale = false;
    ++_revision;
}

}
