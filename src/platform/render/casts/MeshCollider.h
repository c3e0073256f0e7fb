#pragma once

#include "platform/render/Mesh.h"
#include "platform/render/casts/Collider.h"

namespace Branwick {

/// The fronts of a mesh's triangles. It follows the mesh's changes by itself.
class MeshCollider : public Collider {
public:
    explicit MeshCollider(MeshRef mesh = nullptr) : _mesh(std::move(mesh)) {}

    const MeshRef& SharedMesh() const { return _mesh; }
    void SetMesh(MeshRef mesh);

protected:
    Bounds LocalBounds() const override { return _mesh ? _mesh->LocalBounds() : Bounds{}; }
    std::optional<LocalHit> CastLocal(const Ray& ray, float maxDistance) override;

private:
    void MeasureRuns();

    MeshRef _mesh;
    /// A box around each run of consecutive triangles, which tend to be neighbours.
    std::vector<Bounds> _runs;
    unsigned _measuredVersion = 0;
};

}  // namespace Branwick
