#include "platform/render/casts/BoxCollider.h"

namespace Branwick {

std::optional<Collider::LocalHit> BoxCollider::CastLocal(const Ray& ray, float maxDistance) {
    const auto span = SpanWithin(ray, LocalBounds(), maxDistance);
    if (!span || span->x < 0)
        return std::nullopt;

    // The face is the one the point has come closest to leaving through.
    const Vec3 beyond = glm::abs(ray.PointAt(span->x) - Center) - glm::abs(Size) * 0.5f;
    const int axis = beyond.x > beyond.y && beyond.x > beyond.z ? 0 : beyond.y > beyond.z ? 1 : 2;
    Vec3 normal;
    normal[axis] = ray.Direction[axis] > 0 ? -1 : 1;
    return LocalHit{span->x, normal};
}

}  // namespace Branwick
