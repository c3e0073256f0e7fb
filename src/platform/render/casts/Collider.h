#pragma once

#include "platform/core/SceneObject.h"
#include "platform/render/LiveSet.h"

#include <limits>
#include <optional>
#include <vector>

namespace Branwick {
class Collider;

inline constexpr float Unlimited = std::numeric_limits<float>::infinity();

struct RayHit {
    Collider* Target = nullptr;
    Vec3 Point;
    Vec3 Normal;
    float Distance = 0;
};

/// A shape that rays can hit, on its object's layer, while it is live. Rays only hit the outside of a shape.
class Collider : public Component, public LiveSet<Collider> {
public:
    /// Casts against this collider alone.
    std::optional<RayHit> Cast(const Ray& ray, float maxDistance = Unlimited);
    Bounds WorldBounds() const;

    /// Marks a shape that is there to be pointed at rather than solid. Casts hit both kinds.
    bool IsTrigger = false;

protected:
    struct LocalHit {
        float Distance;
        Vec3 Normal;
    };

    void OnEnable() override { JoinLiveSet(); }
    void OnDisable() override { LeaveLiveSet(); }

    virtual Bounds LocalBounds() const = 0;
    /// The ray is in the object's space and not of unit length, so that its distances are still the world's.
    virtual std::optional<LocalHit> CastLocal(const Ray& ray, float maxDistance) = 0;

private:
    Mat4 _toLocal{1.0f};
    std::optional<std::uint32_t> _toLocalRevision;
};

/// The nearest hit among the colliders on the given layers.
std::optional<RayHit> CastRay(const Ray& ray, float maxDistance = Unlimited, LayerMask layers = AllLayers);
/// One hit for each collider in the way, nearest first.
std::vector<RayHit> CastRayAll(const Ray& ray, float maxDistance = Unlimited, LayerMask layers = AllLayers);

/// The stretch of a ray within a box, as the distances at which it enters and leaves. It may have entered behind its
/// origin.
std::optional<Vec2> SpanWithin(const Ray& ray, const Bounds& box, float maxDistance);

}  // namespace Branwick
