/*
 * Merges placed meshes into one list of vertices and indices. Restart() empties the batch and sets
 * the origin, which each following Add() subtracts from its positions, so it has to come first.
 */
#include "platform/render/pipeline/Batch.h"

#include "platform/render/Mesh.h"

#include <algorithm>

namespace Branwick {
namespace {

// Scales to a length of 127.4, so that cutting off the fraction gives at most 127 and rounding
// errors cannot reach 128. The tiny addend keeps a zero normal from dividing by zero. The fourth
// byte stays 0.
std::array<std::int8_t, 4> PackNormal(const Vec3& normal) {
    const Vec3 scaled = normal * (127.4f / std::sqrt(glm::dot(normal, normal) + 1e-20f));
    return {static_cast<std::int8_t>(scaled.x), static_cast<std::int8_t>(scaled.y), static_cast<std::int8_t>(scaled.z)};
}

}  // namespace

void Batch::Restart(const Surface& look, const Vec3& origin) {
    // Shared by all batches, so no two restarts get the same stamp; the first gets 1.
    static std::uint64_t lastStamp = 0;
    Look = look;
    Origin = origin;
    Vertices.clear();
    Indices.clear();
    Stamp = ++lastStamp;
}

/// One pass that writes each vertex once. The corners of a flat face come in a row, so normals and colours are
/// worked out again only when they change.
void Batch::Add(const Placement& placement) {
    const Mesh& mesh = *placement.Shape;
    // Taken before the list grows: with 100 vertices present, this mesh's vertex 5 lands at 105.
    const std::size_t base = Vertices.size();
    const std::size_t count = mesh.Positions.size();
    Vertices.reserve(base + count);

    const glm::mat3 linear(placement.ToWorld);
    const Vec3 shift = Vec3(placement.ToWorld[3]) - Origin;
    const glm::mat3 turn = NormalMatrix(placement.ToWorld);
    Vec3 lastNormal = Axis::Up;
    // Packed ahead of the loop, so a mesh without normals gets the turned up axis.
    auto normal = PackNormal(turn * lastNormal);
    const bool plain = placement.Tint == Color::White();
    Color32 lastColor;
    Color32 color = placement.Tint;
    for (std::size_t i = 0; i < count; ++i) {
        if (i < mesh.Normals.size() && mesh.Normals[i] != lastNormal) {
            lastNormal = mesh.Normals[i];
            normal = PackNormal(turn * lastNormal);
        }
        if (i < mesh.Colors.size() && (plain || mesh.Colors[i] != lastColor)) {
            lastColor = mesh.Colors[i];
            color = plain ? lastColor : Color32(lastColor.ToColor() * placement.Tint);
        }
        // A missing UV set stays zero, and the offset moves only the first set.
        Vec4 uv(0);
        if (i < mesh.Uvs[0].size())
            uv = Vec4(Vec2(mesh.Uvs[0][i]) + placement.UvOffset, 0, 0);
        if (i < mesh.Uvs[1].size()) {
            uv.z = mesh.Uvs[1][i].x;
            uv.w = mesh.Uvs[1][i].y;
        }
        Vertices.push_back({linear * mesh.Positions[i] + shift, normal, color, uv});
    }
    AppendIndices(Indices, mesh.Indices, base, placement.ToWorld);
}

}  // namespace Branwick
