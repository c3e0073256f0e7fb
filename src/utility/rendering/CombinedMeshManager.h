#pragma once

#include "platform/render/MeshRenderer.h"

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace Branwick::inline Keel {
class CombinedMesh;

/// Keeps the combined meshes by tag or material, and opens another when those it has are full.
class CombinedMeshManager : public Component {
public:
    /// Made on first need, and again after it has gone with its scene.
    static CombinedMeshManager& Instance();

    /// One with room for the renderer's mesh.
    CombinedMesh& GetCombinedMesh(const std::string& tag, const MeshRenderer& meshRenderer);

private:
    using Key = std::variant<std::string, MaterialRef>;

    std::map<Key, std::vector<Handle<CombinedMesh>>> _combinedMeshes;
};

}  // namespace Branwick::inline Keel
