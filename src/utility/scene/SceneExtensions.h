// Small operations on boxes, rays and scene objects.
#pragma once

#include "platform/core/Math.h"

namespace Branwick {
class SceneObject;
}

namespace Branwick::inline Keel {

namespace BoundsExtensions {

/// The point of the box that is nearest to the position.
Vec3 Clamp(const Bounds& box, const Vec3& position);

}

namespace RayExtensions {

/// The intersection is where the ray meets the triangle's plane, also outside the triangle; zero when it does not.
bool IntersectsTriangle(const Ray& ray, const Vec3& corner0, const Vec3& corner1, const Vec3& corner2,
                        Vec3& intersection);

/// To the ray's whole line, behind its origin too.
float DistanceToPoint(const Ray& ray, const Vec3& point);

}

namespace TransformExtensions {

/// Gives every child back to the pool, the last one first.
void RemoveAllChildren(SceneObject& parent);

}

}
