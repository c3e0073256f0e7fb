/*
 * Finds a part its combined mesh by tag or, without a tag, by material, taking the first with room
 * and opening another if there is none.
 */
#include "utility/rendering/CombinedMeshManager.h"

#include "platform/core/SceneObject.h"
#include "utility/rendering/CombinedMesh.h"

namespace Branwick::inline Keel {

CombinedMeshManager& CombinedMeshManager::Instance() {
    static Handle<CombinedMeshManager> instance;
    if (!instance)
        instance = SceneObject::Create("Keel.CombinedMeshManager").Add<CombinedMeshManager>();
    return *instance;
}

CombinedMesh& CombinedMeshManager::GetCombinedMesh(const std::string& tag, const MeshRenderer& meshRenderer) {
    const MaterialRef& material = meshRenderer.SharedMaterial();
    const int needed = meshRenderer.SharedMesh() ? meshRenderer.SharedMesh()->VertexCount() : 0;
    auto& open = _combinedMeshes[tag.empty() ? Key(material) : Key(tag)];
    // A part of 70000 vertices fits nowhere and opens a mesh of its own. Once added, it leaves
    // 65000 - 70000 = -5000 free, so not even an empty part joins it.
    for (const Handle<CombinedMesh>& combined : open)
        if (combined && combined->FreeVerticesCapacity() >= needed)
            return *combined;

    SceneObject& object = Object().CreateChild("Keel.CombinedMesh." + (tag.empty() ? material->Name : tag));
    // The part that opens the mesh decides the material and the shadows for those that join later
    // under the same tag.
    object.Add<MeshRenderer>(nullptr, material).CastsShadows = meshRenderer.CastsShadows;
    return *open.emplace_back(object.Add<CombinedMesh>());
}

}  // namespace Branwick::inline Keel
