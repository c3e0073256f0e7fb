#pragma once

#include "platform/core/ChangeMarks.h"
#include "platform/core/Math.h"
#include "platform/render/Color32.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

namespace Branwick {

/// A list of triangles. For a triangle a, b, c the front is the side that cross(b − a, c − a) points to.
/// Every list but `Positions` and `Indices` may be empty: normals then point up, colours are white, coordinates 0.
/// Whoever edits a mesh that is already in use calls `Changed` afterwards.
class Mesh {
public:
    static constexpr std::size_t UvSetCount = 4;

    std::vector<Vec3> Positions;
    std::vector<Vec3> Normals;
    std::vector<Vec4> Tangents;
    std::vector<Color32> Colors;
    std::array<std::vector<Vec4>, UvSetCount> Uvs;
    std::vector<std::uint32_t> Indices;

    int VertexCount() const { return static_cast<int>(Positions.size()); }
    int TriangleCount() const { return static_cast<int>(Indices.size() / 3); }

    void Changed() {
        ++_version;
        _marks.Raise();
    }
    unsigned Version() const { return _version; }
    /// Raised by each `Changed`.
    const ChangeMarks& Changes() const { return _marks; }
    void Clear();

    /// Appends a flat-shaded face with vertices of its own. Corners go clockwise as seen from the front.
    void AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c, Color32 color);
    void AddQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, Color32 color);
    void AddBox(const Vec3& center, const Vec3& size, Color32 color);
    /// Appends a moved copy of another mesh.
    void Append(const Mesh& other, const Mat4& transform = Mat4(1.0f));
    /// Gives each vertex the mean normal of the triangles that use it.
    void ComputeNormals();

    /// The box around all vertices.
    const Bounds& LocalBounds() const;
    /// Whether every index names a vertex. A mesh that fails is neither drawn nor hit.
    bool IsSound() const;

private:
    void AddFace(std::initializer_list<Vec3> corners, Color32 color);
    void Measure() const;

    unsigned _version = 1;
    ChangeMarks _marks;
    mutable unsigned _measuredVersion = 0;
    mutable Bounds _bounds;
    mutable bool _sound = false;
};

using MeshRef = std::shared_ptr<Mesh>;

/// The unit normal of a triangle's front, or zero when it has next to no area.
Vec3 FaceNormal(const Vec3& a, const Vec3& b, const Vec3& c);
/// Turns normals as `transform` turns their surfaces. They keep their length unless it stretches unevenly.
glm::mat3 NormalMatrix(const Mat4& transform);
/// Appends triangles whose vertices now begin at `firstVertex`, keeping their fronts outside if `transform` mirrors.
void AppendIndices(std::vector<std::uint32_t>& to, const std::vector<std::uint32_t>& indices, std::size_t firstVertex,
                   const Mat4& transform);

}  // namespace Branwick
