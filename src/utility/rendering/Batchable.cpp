/*
 * Trades an object's own drawing for a place in a shared mesh while the component is enabled.
 * Enabling, a changed transform and outside mesh edits lead to MeshWasUpdated, which joins a
 * combined mesh or marks the present one for rebuilding. Disabling restores the renderer's earlier
 * state and leaves.
 */
#include "utility/rendering/Batchable.h"

#include "platform/core/SceneObject.h"
#include "utility/rendering/CombinedMesh.h"
#include "utility/rendering/CombinedMeshManager.h"

namespace Branwick::inline Keel {

void Batchable::OnWake() {
    _meshRenderer = Object().Get<MeshRenderer>();
}

void Batchable::OnEnable() {
    // An empty revision differs from every real one, so OnUpdate keeps trying until there is a
    // mesh to record.
    _transformRevision.reset();
    _meshRendererWasEnabled = _meshRenderer->IsEnabled();
    _meshRenderer->SetEnabled(false);
    MeshWasUpdated();
}

void Batchable::OnDisable() {
    if (_meshRenderer)
        _meshRenderer->SetEnabled(_meshRendererWasEnabled);
    RemoveFromCombinedMesh();
}

void Batchable::OnUpdate() {
    if (_transformRevision != Object().TransformRevision())
        MeshWasUpdated();
}

void Batchable::MeshWasUpdated() {
    if (!Mesh() || !IsLive())
        return;
    // The combined mesh must get back the count it was charged, so the part leaves before the new
    // count is recorded. Growing from 100 to 160 vertices frees 100 and then takes 160, perhaps in
    // another combined mesh.
    if (Mesh()->VertexCount() != MeshVertexCount) {
        RemoveFromCombinedMesh();
        MeshVertexCount = Mesh()->VertexCount();
    }
    MeshTrianglesCount = static_cast<int>(Mesh()->Indices.size());

    if (_combinedMesh)
        _combinedMesh->UpdateBatchable(*this);
    else
        AddToCombinedMesh();
    _transformRevision = Object().TransformRevision();
}

void Batchable::AddToCombinedMesh() {
    if (_combinedMesh)
        return;
    _combinedMesh = CombinedMeshManager::Instance().GetCombinedMesh(_tag, *_meshRenderer);
    _combinedMesh->AddBatchable(*this);
}

void Batchable::RemoveFromCombinedMesh() {
    // The handle is emptied first, so a second call does nothing.
    if (CombinedMesh* combined = std::exchange(_combinedMesh, {}).Get())
        combined->RemoveBatchable(*this);
}

}  // namespace Branwick::inline Keel
