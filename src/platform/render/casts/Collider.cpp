/*
 * Tests rays against live colliders. `Cast` takes the ray into the object's space, lets the
 * shape's `CastLocal` answer there and brings the hit back to the world; the two free casts run it
 * over the colliders on the wanted layers. `SpanWithin` is the box test that shapes can build on.
 */
#include "platform/render/casts/Collider.h"

#include <algorithm>

namespace Branwick {

std::optional<RayHit> Collider::Cast(const Ray& ray, float maxDistance) {
    if (!IsLive())
        return std::nullopt;
    // The inverse is kept until the transform's revision changes; with no revision yet, the first
    // cast computes it.
    if (_toLocalRevision != Object().TransformRevision()) {
        _toLocalRevision = Object().TransformRevision();
        _toLocal = glm::inverse(Object().WorldMatrix());
    }
    // An object scaled to nothing has no inverse.
    if (!std::isfinite(_toLocal[3][3]))
        return std::nullopt;

    const auto hit =
        CastLocal({TransformPoint(_toLocal, ray.Origin), TransformVector(_toLocal, ray.Direction)}, maxDistance);
    if (!hit)
        return std::nullopt;
    // A vector times a matrix applies the transpose, here of the inverse, which keeps normals
    // upright on their surface under uneven scale.
    return RayHit{this, ray.PointAt(hit->Distance), glm::normalize(hit->Normal * glm::mat3(_toLocal)), hit->Distance};
}

Bounds Collider::WorldBounds() const {
    return LocalBounds().Transformed(Object().WorldMatrix());
}

std::optional<RayHit> CastRay(const Ray& ray, float maxDistance, LayerMask layers) {
    std::optional<RayHit> nearest;
    // The nearest distance so far is the reach of the next cast, so a hit replaces it without
    // comparison; this relies on `CastLocal` keeping to its `maxDistance`.
    for (Collider* collider : Collider::AllLive())
        if (layers & MaskOf(collider->Object().Layer()))
            if (const auto hit = collider->Cast(ray, nearest ? nearest->Distance : maxDistance))
                nearest = hit;
    return nearest;
}

std::vector<RayHit> CastRayAll(const Ray& ray, float maxDistance, LayerMask layers) {
    std::vector<RayHit> hits;
    for (Collider* collider : Collider::AllLive())
        if (layers & MaskOf(collider->Object().Layer()))
            if (const auto hit = collider->Cast(ray, maxDistance))
                hits.push_back(*hit);
    std::ranges::stable_sort(hits, {}, &RayHit::Distance);
    return hits;
}

std::optional<Vec2> SpanWithin(const Ray& ray, const Bounds& box, float maxDistance) {
    Vec2 span(-Unlimited, Unlimited);
    for (int axis = 0; axis < 3; ++axis) {
        const float toMin = box.Min[axis] - ray.Origin[axis];
        const float toMax = box.Max[axis] - ray.Origin[axis];
        // Parallel to these two faces, the ray is between them for its whole length or not at all.
        if (ray.Direction[axis] == 0) {
            if (toMin > 0 || toMax < 0)
                return std::nullopt;
            continue;
        }
        // The direction's sign decides which face comes first: from 3 heading -1, a box from -1 to
        // 1 gives 4 and 2, so the ray enters at 2.
        const float first = toMin / ray.Direction[axis];
        const float second = toMax / ray.Direction[axis];
        span = {std::max(span.x, std::min(first, second)), std::min(span.y, std::max(first, second))};
    }
    return span.x <= span.y && span.y >= 0 && span.x <= maxDistance ? std::optional(span) : std::nullopt;
}

}  // namespace Branwick
