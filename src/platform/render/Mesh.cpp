/*
 * Grows a triangle mesh by faces, boxes and whole meshes, and derives normals, bounds and
 * soundness from its lists. Triangles, quads and boxes all end in AddFace, while Append merges
 * list by list and leaves the triangles to AppendIndices. Every method here that edits the mesh
 * calls Changed, and the version it raises tells Measure when the cached bounds and soundness are
 * out of date.
 */
#include "platform/render/Mesh.h"

#include <algorithm>

namespace Branwick {
namespace {

/// Appends to one of the optional lists, filling in for whichever mesh lacks it.
template <class T>
void AppendList(std::vector<T>& list, std::size_t base, const std::vector<T>& more, std::size_t count,
                const T& filler) {
    if (list.empty() && more.empty())
        return;
    // Fills the gap for older vertices, then for new ones. With 4 vertices lacking colours and 3
    // coloured ones appended, the list becomes 4 fillers and 3 colours.
    list.resize(base, filler);
    list.insert(list.end(), more.begin(), more.end());
    list.resize(base + count, filler);
}

}  // namespace

Vec3 FaceNormal(const Vec3& a, const Vec3& b, const Vec3& c) {
    return Normalized(glm::cross(b - a, c - a));
}

void Mesh::Clear() {
    Positions.clear();
    Normals.clear();
    Tangents.clear();
    Colors.clear();
    for (auto& set : Uvs)
        set.clear();
    Indices.clear();
    Changed();
}

void Mesh::AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c, Color32 color) {
    AddFace({a, b, c}, color);
}

void Mesh::AddQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, Color32 color) {
    AddFace({a, b, c, d}, color);
}

void Mesh::AddFace(std::initializer_list<Vec3> corners, Color32 color) {
    const auto base = static_cast<std::uint32_t>(Positions.size());
    Positions.insert(Positions.end(), corners);

    // Summed before it is normalised, and scaled up, so that the tiniest detail still gets its normal.
    constexpr float Magnification = 1e4f;
    Vec3 normal;
    // Fans out from the first corner: a quad whose base is 4 gives triangles 4, 5, 6 and 4, 6, 7.
    for (std::uint32_t i = base + 2; i < Positions.size(); ++i) {
        Indices.insert(Indices.end(), {base, i - 1, i});
        normal += glm::cross(Positions[i - 1] - Positions[base], Positions[i] - Positions[base]);
    }
    // Earlier vertices may have no normals yet; they get the default, so that the new entries line
    // up with their positions.
    Normals.resize(base, Axis::Up);
    Normals.resize(Positions.size(), Normalized(normal * Magnification));
    Colors.resize(base);
    Colors.resize(Positions.size(), color);
    Changed();
}

void Mesh::AddBox(const Vec3& center, const Vec3& size, Color32 color) {
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-0.5f, 0.5f}) {
            Vec3 middle = center, across, along;
            middle[axis] += size[axis] * side;
            // Only `across` changes sign with the side. That reverses the winding, so both
            // opposite faces have their fronts outside.
            across[(axis + 1) % 3] = size[(axis + 1) % 3] * side;
            along[(axis + 2) % 3] = size[(axis + 2) % 3] * 0.5f;
            AddQuad(middle - across - along, middle + across - along, middle + across + along, middle - across + along,
                    color);
        }
    }
}

void Mesh::Append(const Mesh& other, const Mat4& transform) {
    const std::size_t base = Positions.size();
    const std::size_t count = other.Positions.size();
    for (const Vec3& position : other.Positions)
        Positions.push_back(TransformPoint(transform, position));

    AppendList(Normals, base, other.Normals, count, Axis::Up);
    const glm::mat3 turn = NormalMatrix(transform);
    // Starts at `base`, since the earlier normals are already in this mesh's space. If neither
    // mesh has normals the list is empty and nothing is turned.
    for (std::size_t i = base; i < Normals.size(); ++i)
        Normals[i] = Normalized(turn * Normals[i]);
    AppendList(Tangents, base, other.Tangents, count, Vec4(0));
    AppendList(Colors, base, other.Colors, count, Color32());
    for (std::size_t set = 0; set < UvSetCount; ++set)
        AppendList(Uvs[set], base, other.Uvs[set], count, Vec4(0));

    AppendIndices(Indices, other.Indices, base, transform);
    Changed();
}

void Mesh::ComputeNormals() {
    // Has to come before IsSound, which would otherwise answer from a measurement older than the
    // caller's edits. An unsound mesh is left with zero normals.
    Changed();
    Normals.assign(Positions.size(), Vec3(0));
    if (!IsSound())
        return;
    for (std::size_t i = 0; i < Indices.size(); i += 3) {
        const Vec3& a = Positions[Indices[i]];
        // Left unnormalised: its length is twice the triangle's area, so large triangles weigh
        // more in the mean.
        const Vec3 weighted = glm::cross(Positions[Indices[i + 1]] - a, Positions[Indices[i + 2]] - a);
        for (std::size_t corner = i; corner < i + 3; ++corner)
            Normals[Indices[corner]] += weighted;
    }
    for (Vec3& normal : Normals)
        normal = glm::length(normal) > 0 ? glm::normalize(normal) : Axis::Up;
}

const Bounds& Mesh::LocalBounds() const {
    Measure();
    return _bounds;
}

bool Mesh::IsSound() const {
    Measure();
    return _sound;
}

void Mesh::Measure() const {
    // Versions start at 1 and the measured one at 0, so the first call measures. Direct edits to
    // the lists go unnoticed until Changed is called.
    if (_measuredVersion == _version)
        return;
    _measuredVersion = _version;
    _bounds = Positions.empty() ? Bounds{} : Bounds{Positions[0], Positions[0]};
    for (const Vec3& position : Positions)
        _bounds.Include(position);
    _sound = Indices.size() % 3 == 0 &&
             std::ranges::all_of(Indices, [this](std::uint32_t index) { return index < Positions.size(); });
}

glm::mat3 NormalMatrix(const Mat4& transform) {
    const Vec3 x(transform[0]), y(transform[1]), z(transform[2]);
    // Cofactors are the inverse transpose times the determinant, and exist even when a scale is
    // zero. Dividing by the longest column, with the determinant's sign, keeps mirrored normals
    // right: a scale of (2, 1, 1) gives the diagonal (0.5, 1, 1).
    const glm::mat3 cofactors(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
    const float largest = std::max({glm::length(cofactors[0]), glm::length(cofactors[1]), glm::length(cofactors[2])});
    return largest > 0 ? cofactors / std::copysign(largest, glm::dot(x, cofactors[0])) : glm::mat3(1.0f);
}

void AppendIndices(std::vector<std::uint32_t>& to, const std::vector<std::uint32_t>& indices, std::size_t firstVertex,
                   const Mat4& transform) {
    const std::size_t first = to.size();
    to.insert(to.end(), indices.begin(), indices.end());
    for (std::size_t i = first; i < to.size(); ++i)
        to[i] += static_cast<std::uint32_t>(firstVertex);
    // Mirroring reverses the winding, and swapping two corners restores it: 0, 1, 2 moved to
    // vertex 4 becomes 4, 6, 5.
    if (glm::determinant(glm::mat3(transform)) < 0)
        for (std::size_t i = first; i + 2 < to.size(); i += 3)
            std::swap(to[i + 1], to[i + 2]);
}

}  // namespace Branwick
