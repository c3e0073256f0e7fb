/*
 * Casts rays at boxes and at a mesh and compares the hits with positions worked out by hand, then
 * checks a camera's conversions against each other. Most rays come from Down, which starts at
 * height 10, so a hit's distance is 10 less the height of the surface. Colliders are put into the
 * scene first and then changed in place, so the later casts in a test depend on the earlier steps.
 */
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/casts/BoxCollider.h"
#include "platform/render/casts/MeshCollider.h"
#include "support/RuntimeTest.h"

namespace Branwick {
namespace {

using CastTest = RuntimeTest;

Ray Down(float x, float z) {
    return {{x, 10, z}, -Axis::Up};
}

// The tests count on a new collider being one unit wide around its object: at height 0 its top is
// at 0.5 and its sides are at 0.5 from the middle.
BoxCollider& PutBox(float height, int layer) {
    SceneObject& object = SceneObject::Create("Box");
    object.SetPosition({0, height, 0});
    object.SetLayer(layer);
    return object.Add<BoxCollider>();
}

TEST_F(CastTest, FindsTheNearestLiveColliderWithinMaskAndReach) {
    BoxCollider& low = PutBox(0, 11);
    BoxCollider& high = PutBox(5, 2);
    PutBox(10, 2);  // The ray starts inside it.

    EXPECT_EQ(CastRay(Down(0, 0))->Target, &high);
    EXPECT_EQ(CastRay(Down(0, 0), Unlimited, MaskOf(11))->Point, Vec3(0, 0.5f, 0));
    // The top of the nearest box is at 5.5, a distance of 4.5, so a reach of 4 falls short.
    EXPECT_FALSE(CastRay(Down(0, 0), 4));
    EXPECT_FALSE(CastRay(Down(0.6f, 0)));

    const auto hits = CastRayAll(Down(0, 0));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[1].Target, &low);

    // A disabled collider is passed over, and one scaled to nothing cannot be hit.
    high.SetEnabled(false);
    EXPECT_EQ(CastRay(Down(0, 0))->Target, &low);
    low.Object().SetLocalScale(0);
    EXPECT_FALSE(CastRay(Down(0, 0)));
}

TEST_F(CastTest, ABoxTurnsAndStretchesWithItsObject) {
    BoxCollider& box = PutBox(0, 0);
    EXPECT_FALSE(box.Cast(Down(0, 1.9f)));
    box.Object().SetLocalScale({4, 2, 1});
    // The quarter turn lays the length of 4 along z, so the box reaches 2 units that way but only
    // 0.5 along x. Its height of 2 puts the top at 1, hence the distance of 9.
    box.Object().SetEuler({0, 90, 0});

    const auto hit = box.Cast(Down(0, 1.9f));
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->Distance, 9, 1e-4);
    EXPECT_NEAR(hit->Normal.y, 1, 1e-4);
    EXPECT_FALSE(box.Cast(Down(1.9f, 0)));
}

TEST_F(CastTest, AMeshIsHitFromTheFrontOnItsSeamsAndAfterRebuilding) {
    const auto mesh = std::make_shared<Mesh>();
    // Neighbouring quads share their edges exactly, as a float holds these whole numbers without
    // rounding.
    const auto layStrip = [&](float y) {
        mesh->Clear();
        for (float x = 0; x < 40; ++x)
            mesh->AddQuad({x, y, 0}, {x, y, 1}, {x + 1, y, 1}, {x + 1, y, 0}, {});
    };
    // The mesh is still empty here, so the collider has to take up each strip laid afterwards.
    SceneObject::Create("Strip").Add<MeshCollider>(mesh);

    for (const float y : {0.0f, 3.0f}) {
        layStrip(y);
        // The second point lies on the seam between two quads, the third in the middle of the last
        // quad, where its diagonal runs.
        for (const Vec2& at : {Vec2(0.2f, 0.7f), Vec2(16, 0.5f), Vec2(39.5f, 0.5f)})
            EXPECT_EQ(CastRay(Down(at.x, at.y)).value().Point.y, y);
    }
    EXPECT_FALSE(CastRay(Down(5, 1.1f)));
    // From below, the ray meets only the backs of the triangles.
    EXPECT_FALSE(CastRay({{5.5f, -1, 0.3f}, Axis::Up}));

    // The index points far past the vertices, and the ray aims at the last quad. A direct edit of
    // the indices is announced with Changed().
    mesh->Indices.back() = 9999;
    mesh->Changed();
    EXPECT_FALSE(CastRay(Down(39.5f, 0.2f)));
}

TEST_F(CastTest, ACamerasRaysPointsAndPlanesAgree) {
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    camera.Object().SetPosition({3, 20, -5});
    camera.Object().SetEuler({60, -45, 0});
    camera.FieldOfView = 30;

    for (const auto height : {std::optional<float>(), std::optional(8.0f)}) {
        camera.OrthographicHeight = height;
        const Vec3 seen = camera.WorldToScreen(camera.ScreenRay({100, 600}).PointAt(25));
        EXPECT_NEAR(seen.x, 100, 0.01);
        EXPECT_NEAR(seen.y, 600, 0.01);

        // The order must match the first four planes of FrustumPlanes(): x at 0, x at 1, y at 0, y
        // at 1.
        const std::array<Vec2, 4> edges = {{{0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0.5f, 1}}};
        for (std::size_t side = 0; side < edges.size(); ++side) {
            const Plane plane = camera.FrustumPlanes()[side];
            EXPECT_NEAR(plane.DistanceTo(camera.ViewportRay(edges[side]).PointAt(25)), 0, 1e-3);
            // The middle of the view lies on the positive side of each of these planes, so their
            // normals point inwards.
            EXPECT_GT(plane.DistanceTo(camera.ScreenRay(Screen::Size() / 2.0f).PointAt(25)), 1);
        }
    }
}

}  // namespace
}  // namespace Branwick
