/*
 * Caches one batch per mesh, handedness and texture offset, and rebuilds it on the next request
 * once the mesh's version differs or its address has passed to another mesh.
 */
#include "platform/render/pipeline/KeptMeshes.h"

#include "platform/render/Mesh.h"

#include <functional>

namespace Branwick {

std::size_t KeptMeshes::KeyHash::operator()(const Key& key) const {
    const std::size_t shape = std::hash<const Mesh*>()(key.Shape);
    return shape ^ (key.Mirrored ? 0x9e3779b97f4a7c15u : 0) ^ std::hash<float>()(key.UvOffset.x) * 31 ^
           std::hash<float>()(key.UvOffset.y) * 131;
}

const Batch& KeptMeshes::For(const std::shared_ptr<const Mesh>& mesh, const Mat4& toWorld, const Vec2& uvOffset) {
    // Scaling by (-1, 1, 1) gives a determinant of -1; corners 0, 1, 2 are then stored as 0, 2, 1.
    const bool mirrored = glm::determinant(glm::mat3(toWorld)) < 0;
    Kept& kept = _kept[{mesh.get(), mirrored, uvOffset}];
    // A mesh made where a lost one lay must not be taken for it.
    if (kept.Source.lock() != mesh || kept.Version != mesh->Version()) {
        kept.Source = mesh;
        kept.Version = mesh->Version();
        kept.Copy.Restart({}, Vec3(0));
        kept.Copy.Add({.Shape = mesh.get(), .UvOffset = uvOffset});
        if (mirrored)
            for (std::size_t i = 0; i + 2 < kept.Copy.Indices.size(); i += 3)
                std::swap(kept.Copy.Indices[i + 1], kept.Copy.Indices[i + 2]);
    }
    return kept.Copy;
}

// The weak handles let a mesh die while its copy waits here. References that `For` gave to such
// copies end with this call.
void KeptMeshes::Prune() {
    std::erase_if(_kept, [](const auto& entry) { return entry.second.Source.expired(); });
}

}  // namespace Branwick
