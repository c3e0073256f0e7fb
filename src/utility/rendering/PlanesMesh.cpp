/*
 * Keeps quads in a list and turns them into one mesh late in the frame if the list was touched.
 * The list is the lasting state: its changes only set a flag, and the rebuild starts from a
 * cleared mesh. An emptied list therefore leaves an empty mesh.
 */
#include "utility/rendering/PlanesMesh.h"

#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"

#include <algorithm>

namespace Branwick::inline Keel {

PlanesMesh::Item::Item(const Vec3& pivot, const Vec3& normal, const Vec3& right, const Rect& uvs, Color32 color)
    : Normals{normal, normal, normal, normal},
      Color(color),
      UVs{Vec2(uvs.Min.x, uvs.Max.y), uvs.Max, uvs.Min, Vec2(uvs.Max.x, uvs.Min.y)} {
    // With a unit normal at right angles to `right`, up is as long as `right` and the quad is
    // square: normal (0, 0, 1) and right (2, 0, 0) give up (0, 2, 0) and sides of 4.
    const Vec3 up = glm::cross(normal, right);
    Vertices = {pivot - right + up, pivot + right + up, pivot - right - up, pivot + right - up};
}

void PlanesMesh::AddPlanes(std::span<const Item> planes) {
    // The span must not point into this same list, whose items may move as it grows.
    _planes.insert(_planes.end(), planes.begin(), planes.end());
    _isModified = true;
}

void PlanesMesh::RemovePlane(const Item& plane) {
    if (const auto found = std::ranges::find(_planes, plane); found != _planes.end())
        _planes.erase(found);
    _isModified = true;
}

void PlanesMesh::ClearPlanes() {
    _planes.clear();
    _isModified = true;
}

void PlanesMesh::OnLateUpdate() {
    if (!std::exchange(_isModified, false))
        return;
    Mesh& mesh = Object().FindOrAdd<MeshRenderer>().EnsureMesh();
    mesh.Clear();
    for (const Item& plane : _planes) {
        const auto first = static_cast<std::uint32_t>(mesh.Positions.size());
        mesh.Positions.insert(mesh.Positions.end(), plane.Vertices.begin(), plane.Vertices.end());
        mesh.Normals.insert(mesh.Normals.end(), plane.Normals.begin(), plane.Normals.end());
        mesh.Colors.insert(mesh.Colors.end(), plane.Vertices.size(), plane.Color);
        for (const Vec2& uv : plane.UVs)
            mesh.Uvs[0].emplace_back(uv, 0, 0);
        // The two triangles share the edge between bottom left and top right and wind the same
        // way. The second quad starts at vertex 4 and gets 4, 6, 5 and 5, 6, 7.
        mesh.Indices.insert(mesh.Indices.end(), {first, first + 2, first + 1, first + 1, first + 2, first + 3});
    }
    mesh.Changed();
}

}  // namespace Branwick::inline Keel
