#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/casts/Collider.h"
#include "scene/camera/HeadView.h"
#include "scene/terrain/TerrainObject.h"
#include "scene/terrain/WaterObject.h"
#include "support/RuntimeTest.h"
#include "support/Screenshots.h"
#include "support/scene/RollingCountry.h"

#include <set>

namespace Branwick {
namespace {

const Mesh& MeshOf(const Component& component) {
    return *component.Object().Get<MeshRenderer>().SharedMesh();
}

std::optional<float> GroundAt(float x, float z) {
    const auto hit = CastRay({{x, 50, z}, -Axis::Up}, Unlimited, TerrainObject::LayerMask);
    return hit ? std::optional(hit->Point.y) : std::nullopt;
}

class TerrainTest : public RuntimeTest {
protected:
    void Report(TerrainReplica& replica) { static_cast<IReplicaView&>(replica).PropertyChanged(Terrain, World); }

    BWModel World;
    TerrainModel& Terrain = World.TerrainModel;
};

TEST_F(TerrainTest, IsCutIntoChunksAgainWhenResizedAndLeavesNothingBehind) {
    TerrainReplica& replica = ShowTerrain(World);
    EXPECT_EQ(replica.Chunks().size(), 81u);

    Terrain.Width.SetV(20);
    Terrain.Height.SetV(20);
    Report(replica);
    ASSERT_EQ(replica.Chunks().size(), 9u);
    const TerrainObject& last = *replica.Chunks().back();
    EXPECT_EQ(last.Object().Position(), Vec3(16, 0, 16));
    EXPECT_EQ(MeshOf(last).VertexCount(), 24 * 4 * 4);
    EXPECT_FALSE(GroundAt(40, 40));

    static_cast<IReplicaView&>(replica).ReplicaRemoved(World);
    EXPECT_FALSE(GroundAt(5, 5));
}

TEST_F(TerrainTest, FacetsAreCutAndBlendedByTheSeed) {
    // From seed 0 the draws begin 0, 1 0 1, 1 1 1, 1 0 0.
    Terrain.RandomSeed.SetV(0);
    for (const auto& [cell, texture] : {std::pair(Vector2I(9, 8), 1), {{8, 9}, 2}, {{9, 9}, 11}})
        Terrain.TextureIndices.SetAt(cell.X + cell.Y * 72, texture);
    const Mesh& mesh = MeshOf(*ShowTerrain(World).Chunks()[10]);

    std::string corners;
    std::vector<int> tiles;
    for (int i = 0; i < 24; ++i) {
        corners += fmt::format("{}{}", i % 3 == 0 ? " " : "", mesh.Positions[i].x * 2 + mesh.Positions[i].z * 6);
        EXPECT_EQ(mesh.Normals[i], Axis::Up);
        if (i % 3 == 0)
            tiles.push_back(static_cast<int>(mesh.Uvs[0][i].x * 8) + static_cast<int>(mesh.Uvs[0][i].y * 8) * 8);
    }
    // The nine points are numbered row by row from the south-west.
    EXPECT_EQ(corners, " 041 034 142 245 364 467 475 578");
    EXPECT_EQ(tiles, (std::vector{0, 0, 1, 0, 0, 0, 11, 11}));
}

TEST_F(TerrainTest, RaysMeetTheReshapedGroundAndItsStretchedBorder) {
    TerrainReplica& replica = ShowTerrain(World);
    const unsigned farVersion = MeshOf(*replica.Chunks()[40]).Version();
    Terrain.Levels.SetAt(8 + 8 * 73, 2);
    Report(replica);

    // The raised vertex belongs to four chunks; a cell's centre lies halfway between its lowest and highest corner.
    for (const Vec2& centre : {Vec2(7.5f, 7.5f), Vec2(8.5f, 7.5f), Vec2(7.5f, 8.5f), Vec2(8.5f, 8.5f)})
        EXPECT_NEAR(GroundAt(centre.x, centre.y).value(), 0.5f, 1e-4);
    EXPECT_EQ(MeshOf(*replica.Chunks()[40]).Version(), farVersion);

    for (const Vec2& outwards : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
        EXPECT_TRUE(GroundAt(36 + outwards.x * 71.5f, 36 + outwards.y * 71.5f));
        EXPECT_FALSE(GroundAt(36 + outwards.x * 72.5f, 36 + outwards.y * 72.5f));
    }
    EXPECT_FALSE(GroundAt(-11, 10));
}

TEST_F(TerrainTest, WaterTakesItsColourFromItsMetadata) {
    auto& water = SceneObject::Create("Water").Add<WaterObject>(Vector2I(2, 3));
    const Mesh& mesh = MeshOf(water);
    const std::pair<const char*, Color32> cases[] = {{"#ff000040", {255, 0, 0}},
                                                     {"#0F0", {0, 255, 0}},
                                                     {"#12345", WaterObject::DefaultColor},
                                                     {"#gg0000", WaterObject::DefaultColor},
                                                     {"", WaterObject::DefaultColor}};
    for (const auto& [text, color] : cases) {
        water.Build(text);
        EXPECT_EQ(mesh.Colors, std::vector(12, color)) << text;
    }
    EXPECT_EQ(mesh.TriangleCount(), 12);
    EXPECT_EQ(mesh.LocalBounds(), (Bounds{{-1, 0, -1.5f}, {1, 0, 1.5f}}));
}

// From a phone held upright to 24:10, the ground reaches every edge of the screen, also past the terrain.
TEST_F(TerrainTest, FillsTheScreenFromTheHead) {
    std::set<std::string> names;
    for (const auto& tile : TerrainAtlas::Instance().Tiles())
        names.insert(tile.Name);
    EXPECT_EQ(names.size(), 64u);

    ShapeRollingCountry(Terrain);
    ShowTerrain(World);
    SceneObject::Create("Water").Add<WaterObject>(Vector2I(100, 100)).Object().SetPosition({36, -0.25f, 36});
    auto& camera = SceneObject::Create("Camera").Add<Camera>();
    camera.FieldOfView = HeadView::FieldOfView;
    camera.Background = {1, 0, 1};
    camera.Object().SetRotation(HeadView::Rotation());
    for (const auto& [width, height] : {std::pair(960, 540), {400, 500}, {360, 780}, {500, 500}, {960, 400}}) {
        Screen::Resize(width, height);
        camera.Object().SetPosition(HeadView::Fit(72, HeadView::WideFrame, camera.Aspect()).Head);
        const Bitmap picture = SaveScreenshot(fmt::format("terrain_{}x{}", width, height));
        EXPECT_EQ(std::ranges::count(picture.Pixels(), Color32(255, 0, 255)), 0) << width << "x" << height;
    }
    camera.Object().SetPosition(Vec3(28, 0, 40) - camera.Object().Forward() * 30.0f);
    SaveScreenshot("terrain_close");
}

}  // namespace
}  // namespace Branwick
