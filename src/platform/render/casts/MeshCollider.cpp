/*
 * Finds the nearest triangle whose front a ray meets, trying the box of the whole mesh, then the
 * box of each run of 32 triangles, then the triangles of the runs it crosses. The run boxes are
 * measured again when the mesh's version differs from the one they were made for.
 */
#include "platform/render/casts/MeshCollider.h"

#include <algorithm>

namespace Branwick {
namespace {

// A multiple of 3, so no triangle is split between two runs.
constexpr std::size_t IndicesPerRun = 3 * 32;
/// Boxes and triangles are widened by this much, so that no ray slips through a seam between them.
constexpr float Slack = 1e-4f;

Bounds Widened(const Bounds& box) {
    return {box.Min - Slack * 10, box.Max + Slack * 10};
}

// Finds how far along b - a and c - a the ray crosses the triangle's plane; inside, neither share
// is negative and their sum is at most 1. For corners (0,0,0), (1,0,0), (0,1,0) and a ray from
// (0.2,0.3,2) along -z, the shares are 0.2 and 0.3 and the distance is 2. A triangle without area
// has no facing, so it is refused before the divisions.
std::optional<float> DistanceToFront(const Ray& ray, const Vec3& a, const Vec3& b, const Vec3& c) {
    const Vec3 normal = glm::cross(b - a, c - a);
    const float facing = -glm::dot(ray.Direction, normal);
    if (!(facing > 0))
        return std::nullopt;

    const Vec3 offset = ray.Origin - a;
    const Vec3 turn = glm::cross(offset, ray.Direction);
    const float towardsB = glm::dot(c - a, turn) / facing;
    const float towardsC = -glm::dot(b - a, turn) / facing;
    if (towardsB < -Slack || towardsC < -Slack || towardsB + towardsC > 1 + Slack)
        return std::nullopt;
    return glm::dot(offset, normal) / facing;
}

}  // namespace

void MeshCollider::SetMesh(MeshRef mesh) {
    _mesh = std::move(mesh);
    // Two meshes may bear the same version, so the number kept for the last one is dropped.
    _measuredVersion = 0;
}

std::optional<Collider::LocalHit> MeshCollider::CastLocal(const Ray& ray, float maxDistance) {
    if (!_mesh || !_mesh->IsSound() || !SpanWithin(ray, Widened(_mesh->LocalBounds()), maxDistance))
        return std::nullopt;
    MeasureRuns();

    std::optional<LocalHit> nearest;
    const auto corner = [this](std::size_t i) -> const Vec3& { return _mesh->Positions[_mesh->Indices[i]]; };
    for (std::size_t run = 0; run < _runs.size(); ++run) {
        if (!SpanWithin(ray, _runs[run], maxDistance))
            continue;
        const std::size_t end = std::min((run + 1) * IndicesPerRun, _mesh->Indices.size());
        for (std::size_t i = run * IndicesPerRun; i < end; i += 3) {
            const auto distance = DistanceToFront(ray, corner(i), corner(i + 1), corner(i + 2));
            if (distance && *distance >= 0 && *distance <= maxDistance) {
                // With the reach cut to this hit, runs that begin beyond it are skipped whole.
                maxDistance = *distance;
                // Left at its raw length, as `Cast` normalises it.
                nearest = {*distance, glm::cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i))};
            }
        }
    }
    return nearest;
}

void MeshCollider::MeasureRuns() {
    if (_measuredVersion == _mesh->Version())
        return;
    _measuredVersion = _mesh->Version();
    _runs.clear();
    for (std::size_t i = 0; i < _mesh->Indices.size(); ++i) {
        const Vec3& position = _mesh->Positions[_mesh->Indices[i]];
        if (i % IndicesPerRun == 0)
            _runs.push_back({position, position});
        _runs.back().Include(position);
    }
    std::ranges::transform(_runs, _runs.begin(), Widened);
}

}  // namespace Branwick
