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

// Past the edge lies one calm field, the ground most common along the edge, lit as level ground, whatever the edge's
// cells hold: a river bed or a patch of another tile there would otherwise be drawn out into long stripes.
TEST_F(TerrainTest, BeyondTheEdgeLiesOneCalmField) {
    for (int cell = 0; cell < 72 * 72; ++cell)
        Terrain.TextureIndices.SetAt(cell, cell % 5 == 0 ? 9 : 5);
    for (const int x : {30, 31, 32})
        Terrain.Levels.SetAt(x, -2);
    TerrainReplica& replica = ShowTerrain(World);
    const Vec2 calm = TerrainAtlas::UvOf(5);
    for (const std::size_t index : {3, 80}) {
        const TerrainObject* chunk = replica.Chunks()[index].Get();
        const Mesh& beyond = *chunk->Object().Child(0).Get<MeshRenderer>().SharedMesh();
        ASSERT_GT(beyond.VertexCount(), 0);
        for (std::size_t i = 0; i < beyond.Positions.size(); ++i) {
            EXPECT_EQ(Vec2(beyond.Uvs[0][i]), calm);
            EXPECT_EQ(beyond.Normals[i], Axis::Up);
        }
        // So do the facets of the edge's cells that are pulled out to meet it.
        const Mesh& ground = MeshOf(*chunk);
        for (std::size_t i = 0; i < ground.Positions.size(); ++i) {
            const Vec3 at = ground.Positions[i] + chunk->Object().Position();
            if (at.x < -1 || at.x > 73 || at.z < -1 || at.z > 73) {
                EXPECT_EQ(Vec2(ground.Uvs[0][i]), calm) << at.x << "," << at.z;
            }
        }
    }
}

// A sheet of water that reaches the edge of the grid runs on past it as far as the ground does, on the sides that reach
// it only, so that a river or the sea meeting the edge is not cut off a few cells out; one inside stays as it is.
TEST_F(TerrainTest, WaterThatReachesTheEdgeRunsOnPastItOnThoseSidesOnly) {
    struct Case {
        Vector2I Size;
        Vec3 Centre;
        float Yaw;
        /// Whether the sheet runs on past the west, east, south and north edges.
        std::array<bool, 4> RunsOn;
    };
    const Case cases[] = {{{80, 80}, {36, 0, 36}, 0, {true, true, true, true}},
                          {{72, 72}, {36, 0, 36}, 90, {true, true, true, true}},
                          {{16, 16}, {20, 0, 20}, 0, {false, false, false, false}},
                          {{16, 16}, {8, 0, 30}, 0, {true, false, false, false}},
                          {{8, 16}, {30, 0, 70}, 90, {false, false, false, true}}};
    for (const auto& [size, centre, yaw, runsOn] : cases) {
        SCOPED_TRACE(fmt::format("{}x{} at {},{} turned {}", size.X, size.Y, centre.x, centre.z, yaw));
        auto& water = SceneObject::Create("Water").Add<WaterObject>(size);
        water.Object().SetPosition(centre);
        water.Object().SetRotation(FromEuler({0, yaw, 0}));
        water.RunOnPast(Terrain);
        Bounds world = Bounds::FromCenter(water.Object().Position(), Vec3(0));
        for (const Vec3& corner : MeshOf(water).Positions)
            world.Include(water.Object().ToWorld(corner));
        const std::array reaches = {-world.Min.x, world.Max.x - 72, -world.Min.z, world.Max.z - 72};
        for (std::size_t side = 0; side < reaches.size(); ++side) {
            if (runsOn[side])
                EXPECT_GT(reaches[side], 72 * 4) << "side " << side;
            else
                EXPECT_LT(reaches[side], 8.01f) << "side " << side;
        }
    }

    // Moved inside, as the editor may, a pond is a plain sheet again.
    auto& pond = SceneObject::Create("Pond").Add<WaterObject>(Vector2I(16, 16));
    pond.Object().SetPosition({8, 0, 30});
    pond.RunOnPast(Terrain);
    pond.Object().SetPosition({20, 0, 30});
    pond.RunOnPast(Terrain);
    EXPECT_EQ(MeshOf(pond).LocalBounds(), (Bounds{{-8, 0, -8}, {8, 0, 8}}));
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
