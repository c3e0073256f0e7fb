/*
 * Ties a renderer's mesh, bounds and change watches to its object and to its time enabled.
 * Enabling joins the live set and watches the object's place; disabling undoes both and drops the
 * stage's record.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/SceneObject.h"
#include "platform/render/pipeline/SceneryBlock.h"

namespace Branwick {

MeshRenderer::MeshRenderer(MeshRef mesh, MaterialRef material) : _mesh(std::move(mesh)) {
    SetMaterial(std::move(material));
}

Mesh& MeshRenderer::EnsureMesh() {
    if (!_mesh)
        SetMesh(std::make_shared<Mesh>());
    return *_mesh;
}

Bounds MeshRenderer::WorldBounds() const {
    return _mesh ? _mesh->LocalBounds().Transformed(MeshToWorld()) : Bounds{Object().Position(), Object().Position()};
}

Mat4 MeshRenderer::MeshToWorld() const {
    return _inWorldSpace ? Mat4(1.0f) : Object().WorldMatrix();
}

void MeshRenderer::OnEnable() {
    JoinLiveSet();
    _placeWatch.Watch(&Object().PlaceChanges());
    _marked = true;
}

void MeshRenderer::OnDisable() {
    LeaveLiveSet();
    // The block must let go of the record before the record is wiped, as the record holds the only
    // pointer used here to reach it.
    if (_record.Block)
        _record.Block->Remove(_record);
    _record = {};
    _placeWatch.Watch(nullptr);
    _meshWatch.Watch(nullptr);
    _textureWatch.Watch(nullptr);
    _marked = true;
}

}  // namespace Branwick
