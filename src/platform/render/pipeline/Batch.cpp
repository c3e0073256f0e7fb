#include "platform/render/pipeline/Batch.h"

#include "platform/render/Mesh.h"

#include <algorithm>

namespace Branwick {
namespace {

std::array<std::int8_t, 4> PackNormal(const Vec3& normal) {
    const Vec3 scaled = normal * (127.4f / std::sqrt(glm::dot(normal, normal) + 1e-20f));
    return {static_cast<std::int8_t>(scaled.x), static_cast<std::int8_t>(scaled.y), static_cast<std::int8_t>(scaled.z)};
}

void PlaceNormals(std::span<BatchVertex> vertices, std::span<const Vec3> normals, const Mat4& toWorld) {
    const glm::mat3 turn = NormalMatrix(toWorld);
    Vec3 last = Axis::Up;
    auto packed = PackNormal(turn * last);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // The corners of a flat face come in a row.
        if (i < normals.size() && normals[i] != last) {
            last = normals[i];
            packed = PackNormal(turn * last);
        }
        vertices[i].Normal = packed;
    }
}

void PlaceColors(std::span<BatchVertex> vertices, std::span<const Color32> colors, const Color& tint) {
    Color32 last;
    Color32 tinted = tint;
    const bool plain = tint == Color::White();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        if (i < colors.size() && (plain || colors[i] != last)) {
            last = colors[i];
            tinted = plain ? last : Color32(last.ToColor() * tint);
        }
        vertices[i].Color = tinted;
    }
}

void PlaceUvs(std::span<BatchVertex> vertices, const Mesh& mesh, const Vec2& offset) {
    for (std::size_t i = 0; i < std::min(vertices.size(), mesh.Uvs[0].size()); ++i)
        vertices[i].Uv = Vec4(Vec2(mesh.Uvs[0][i]) + offset, 0, 0);
    for (std::size_t i = 0; i < std::min(vertices.size(), mesh.Uvs[1].size()); ++i) {
        vertices[i].Uv.z = mesh.Uvs[1][i].x;
        vertices[i].Uv.w = mesh.Uvs[1][i].y;
    }
}

}  // namespace

void Batch::Restart(const Surface& look, const Vec3& origin) {
    static std::uint64_t lastStamp = 0;
    Look = look;
    Origin = origin;
    Vertices.clear();
    Indices.clear();
    Stamp = ++lastStamp;
}

void Batch::Add(const Placement& placement) {
    const Mesh& mesh = *placement.Shape;
    const std::size_t base = Vertices.size();
    Vertices.resize(base + mesh.Positions.size());
    const auto vertices = std::span(Vertices).subspan(base);

    const glm::mat3 linear(placement.ToWorld);
    const Vec3 shift = Vec3(placement.ToWorld[3]) - Origin;
    for (std::size_t i = 0; i < vertices.size(); ++i)
        vertices[i].Position = linear * mesh.Positions[i] + shift;
    PlaceNormals(vertices, mesh.Normals, placement.ToWorld);
    PlaceColors(vertices, mesh.Colors, placement.Tint);
    PlaceUvs(vertices, mesh, placement.UvOffset);
    AppendIndices(Indices, mesh.Indices, base, placement.ToWorld);
}

}  // namespace Branwick
