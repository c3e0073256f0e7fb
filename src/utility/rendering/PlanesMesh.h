#pragma once

#include "platform/core/Component.h"
#include "platform/render/Color32.h"

#include <array>
#include <span>
#include <vector>

namespace Branwick::inline Keel {

/// Draws a list of coloured, textured quads as one mesh, through its object's `MeshRenderer`. However often the list
/// changes in a frame, the mesh is rebuilt once.
class PlanesMesh : public Component {
public:
    /// Corners come top left, top right, bottom left, bottom right.
    struct Item {
        /// Centred on the pivot; `right` reaches from there to the edge.
        Item(const Vec3& pivot, const Vec3& normal, const Vec3& right, const Rect& uvs, Color32 color);
        Item(const std::array<Vec3, 4>& vertices, const std::array<Vec3, 4>& normals, const std::array<Vec2, 4>& uvs,
             Color32 color)
            : Vertices(vertices), Normals(normals), Color(color), UVs(uvs) {}

        bool operator==(const Item&) const = default;

        std::array<Vec3, 4> Vertices;
        std::array<Vec3, 4> Normals;
        Color32 Color;
        std::array<Vec2, 4> UVs;
    };

    void AddPlane(const Item& plane) { AddPlanes({&plane, 1}); }
    void AddPlanes(std::span<const Item> planes);
    /// Removes the first that is equal.
    void RemovePlane(const Item& plane);
    void ClearPlanes();
    const std::vector<Item>& Planes() const { return _planes; }

protected:
    void OnLateUpdate() override;

private:
    bool _isModified = false;
    std::vector<Item> _planes;
};

}  // namespace Branwick::inline Keel
