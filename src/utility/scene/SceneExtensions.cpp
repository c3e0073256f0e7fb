/*
 * Does the vector maths for boxes and rays, and clears away an object's children through the pool.
 */
#include "utility/scene/SceneExtensions.h"

#include "utility/scene/Pool.h"

namespace Branwick::inline Keel {

Vec3 BoundsExtensions::Clamp(const Bounds& box, const Vec3& position) {
    return glm::clamp(position, box.Min, box.Max);
}

bool RayExtensions::IntersectsTriangle(const Ray& ray, const Vec3& corner0, const Vec3& corner1, const Vec3& corner2,
                                       Vec3& intersection) {
    intersection = Vec3(0);
    const Vec3 u = corner1 - corner0;
    const Vec3 v = corner2 - corner0;
    const Vec3 normal = glm::cross(u, v);
    const float approach = glm::dot(normal, ray.Direction);
    // A triangle without area or a ray parallel to its plane would lead to a division by zero
    // below.
    if (glm::length(normal) == 0 || approach == 0)
        return false;
    const float distance = -glm::dot(normal, ray.Origin - corner0) / approach;
    if (distance < 0)
        return false;
    intersection = ray.PointAt(distance);

    const Vec3 w = intersection - corner0;
    const float uu = glm::dot(u, u), uv = glm::dot(u, v), vv = glm::dot(v, v);
    const float wu = glm::dot(w, u), wv = glm::dot(w, v);
    // Expresses the hit as shares of the edges u and v. With corners (0, 0, 0), (1, 0, 0) and (0,
    // 1, 0), a hit at (0.25, 0.5, 0) gives 0.25 and 0.5, whose sum of 0.75 is inside.
    const float denominator = uv * uv - uu * vv;
    const float alongU = (uv * wv - vv * wu) / denominator;
    const float alongV = (uv * wu - uu * wv) / denominator;
    return alongU >= 0 && alongV >= 0 && alongU + alongV <= 1;
}

float RayExtensions::DistanceToPoint(const Ray& ray, const Vec3& point) {
    // The direction must have length one, or the result is scaled by its length.
    return glm::length(glm::cross(ray.Direction, point - ray.Origin));
}

void TransformExtensions::RemoveAllChildren(SceneObject& parent) {
    const auto children = parent.Children();
    // A child that the pool made stays under the parent, inactive, until the frame ends.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        Pool::Destroy(**child);
}

}
