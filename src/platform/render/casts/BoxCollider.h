/*
 * A box given by centre and size, tested as bounds in its object's space.
 */
#pragma once

#include "platform/render/casts/Collider.h"

namespace Branwick {

/// A box in its object's space.
class BoxCollider : public Collider {
public:
    explicit BoxCollider(const Vec3& center = Vec3(0), const Vec3& size = Vec3(1)) : Center(center), Size(size) {}

    Vec3 Center;
    Vec3 Size;

protected:
    // A size of -2 gives the same box as 2.
    Bounds LocalBounds() const override { return Bounds::FromCenter(Center, glm::abs(Size)); }
    std::optional<LocalHit> CastLocal(const Ray& ray, float maxDistance) override;
};

}  // namespace Branwick
