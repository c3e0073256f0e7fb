#include "scene/terrain/WaterObject.h"

#include "platform/render/HtmlColor.h"
#include "platform/render/MeshRenderer.h"

namespace Branwick::inline Client {

void WaterObject::Build(std::string_view metaData) {
    static const MaterialRef water = MakeMaterial({.Name = "Water", .Shade = Shading::Water});
    MeshRenderer& renderer = Object().FindOrAdd<MeshRenderer>();
    renderer.SetMaterial(water);
    Mesh& mesh = renderer.EnsureMesh();
    mesh.Clear();

    const Vec3 middle = Vec3(_size.X, 0, _size.Y) / 2.0f;
    const auto rowLength = static_cast<std::uint32_t>(_size.X + 1);
    for (int row = 0; row <= _size.Y; ++row) {
        for (int column = 0; column <= _size.X; ++column) {
            const auto corner = static_cast<std::uint32_t>(mesh.Positions.size());
            const std::uint32_t above = corner + rowLength;
            mesh.Positions.push_back(Vec3(column, 0, row) - middle);
            if (row < _size.Y && column < _size.X)
                mesh.Indices.insert(mesh.Indices.end(), {corner, above, corner + 1, corner + 1, above, above + 1});
        }
    }
    mesh.Colors.assign(mesh.Positions.size(), ParseHtmlColor(metaData).value_or(_color).WithAlpha(1));
}

}  // namespace Branwick::inline Client
