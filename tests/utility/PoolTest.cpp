/*
 * Checks the object pool, the component fields that fill themselves, and some ray geometry. Copies
 * given back to the pool are switched off at once but can be handed out again only after a frame
 * has passed, so the pool tests step between giving back and taking.
 */
#include "utility/scene/Pool.h"

#include "platform/core/Scenes.h"
#include "support/RuntimeTest.h"
#include "utility/scene/CachedComponentsBehaviour.h"
#include "utility/scene/SceneExtensions.h"

namespace Branwick {
namespace {

struct PoolTest : RuntimeTest {
    ObjectTemplate Marker{"Marker", [](SceneObject&) {}};
};

TEST_F(PoolTest, HandsCopiesOutAgainInOrderFromTheNextFrame) {
    SceneObject& a = Pool::Instantiate(Marker);
    SceneObject& b = Pool::Instantiate(Marker);
    a.SetLocalPosition({1, 2, 3});
    Pool::Destroy(a);
    Pool::Destroy(b);
    // A second return in the same frame must not count; b is returned again a frame later, once it
    // is already filed.
    Pool::Destroy(a);
    EXPECT_FALSE(a.IsActive());
    SceneObject& sameFrame = Pool::Instantiate(Marker);
    EXPECT_TRUE(&sameFrame != &a && &sameFrame != &b);

    Step();
    Pool::Destroy(b);
    Step();
    EXPECT_EQ(&Pool::Instantiate(Marker), &a);
    EXPECT_EQ(&Pool::Instantiate(Marker), &b);
    EXPECT_TRUE(Pool::GetPool(Marker).empty()) << "a copy given back twice was filed twice";
    EXPECT_TRUE(a.IsActive());
    EXPECT_EQ(a.Parent(), nullptr);
    // The pool does not reset the position, so a copy comes back where it was left.
    EXPECT_EQ(a.LocalPosition(), Vec3(1, 2, 3));
}

TEST_F(PoolTest, DestroysStrangersAndForgetsDestroyedCopies) {
    SceneObject& parent = SceneObject::Create("Parent");
    // A handle turns false once its object is destroyed, so it can still be asked afterwards.
    const Handle stranger = parent.CreateChild("Stranger");
    const Handle kept = Pool::Instantiate(Marker);
    const Handle lost = Pool::Instantiate(Marker);
    kept->SetParent(&parent);
    lost->SetParent(&parent);

    // The stranger is destroyed, while the two copies go back to the pool. Destroying lost before
    // the frame ends leaves kept as the one copy filed.
    TransformExtensions::RemoveAllChildren(parent);
    lost->Destroy();
    Step();
    EXPECT_FALSE(stranger || lost);
    EXPECT_EQ(parent.ChildCount(), 0);
    EXPECT_EQ(Pool::GetPool(Marker).size(), 1u);

    // The filed copy goes down with the collector's object, and the pool must not go on listing
    // it.
    Scenes::Find<PoolCollector>()->Object().Destroy();
    Step();
    EXPECT_FALSE(kept);
    EXPECT_TRUE(Pool::GetPool(Marker).empty());
}

TEST_F(PoolTest, CachedComponentsFillOnlyEmptyFields) {
    struct Lamp : Component {};
    struct Post : CachedComponentsBehaviour {
        CacheComponent<Lamp> Own{*this}, Borrowed{*this};
        CacheComponent<PoolManaged> Absent{*this};
    };
    Lamp& other = SceneObject::Create("Other").Add<Lamp>();
    // Inactive at first, so that the fields are filled only after the Lamp is there and Borrowed
    // has been set.
    SceneObject& object = SceneObject::Create("Post", false);
    Post& post = object.Add<Post>();
    Lamp& own = object.Add<Lamp>();
    post.Borrowed = Handle(other);
    object.SetActive(true);

    EXPECT_EQ(post.Own.Get(), &own);
    EXPECT_EQ(post.Borrowed.Get(), &other);
    EXPECT_FALSE(post.Absent);
}

TEST(RayExtensionsTest, TriangleHitsAndMisses) {
    const struct {
        Ray Cast;
        bool Hits;
        Vec3 Point;
    } cases[] = {{{{0.5f, 2, 0.5f}, -Axis::Up}, true, {0.5f, 0, 0.5f}},
                 {{{1.5f, 2, 1.5f}, -Axis::Up}, false, {1.5f, 0, 1.5f}},
                 {{{0.5f, 2, 0.5f}, Axis::Up}, false, {}},
                 {{{0.5f, 2, 0.5f}, Axis::Right}, false, {}}};
    for (const auto& [ray, hits, expected] : cases) {
        // Starts away from zero, so that a miss is seen to overwrite the point. The second ray
        // meets the plane outside the triangle and still reports where; those pointing away or
        // running parallel give zero.
        Vec3 point{9};
        EXPECT_EQ(RayExtensions::IntersectsTriangle(ray, {0, 0, 0}, {2, 0, 0}, {0, 0, 2}, point), hits);
        EXPECT_EQ(point, expected);
    }
    // The point lies behind the ray's origin, yet the distance is to the whole line: 3 and 4
    // across make 5.
    EXPECT_FLOAT_EQ(RayExtensions::DistanceToPoint({{}, Axis::Forward}, {3, 4, -7}), 5);
}

}
}
