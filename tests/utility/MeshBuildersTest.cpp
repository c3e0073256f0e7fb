/*
 * Checks two ways of building meshes at run time: planes turned into quads, and many small parts
 * merged into shared combined meshes. Parts find a combined mesh by tag, or by material when they
 * have no tag, and the space left in each mesh shows where they went. Changes to planes and moves
 * of parts reach the mesh when a frame is stepped, whereas joining, growing and leaving show in
 * the capacities at once.
 */
#include "platform/core/SceneObject.h"
#include "support/RuntimeTest.h"
#include "utility/rendering/Batchable.h"
#include "utility/rendering/CombinedMesh.h"
#include "utility/rendering/CombinedMeshManager.h"
#include "utility/rendering/PlanesMesh.h"

namespace Branwick {
namespace {

using MeshBuildersTest = RuntimeTest;

// The vertices all lie at the origin and there is one triangle whatever the count, so a part can
// fill a vertex budget without real geometry.
MeshRef Points(std::size_t count) {
    auto mesh = std::make_shared<Mesh>();
    mesh->Positions.resize(count);
    mesh->Indices = {0, 1, 2};
    return mesh;
}

Batchable& Part(const MeshRef& mesh, std::string tag = {}, MaterialRef material = nullptr) {
    return SceneObject::Create("Part")
        .Add<MeshRenderer>(mesh, std::move(material))
        .Object()
        .Add<Batchable>(std::move(tag));
}

// In the order of the manager's children. An empty combined mesh has 65000 free, so a part of 10
// leaves 64990.
std::vector<int> FreeCapacities() {
    std::vector<int> capacities;
    for (const CombinedMesh* combined : CombinedMeshManager::Instance().Object().FindAllInChildren<CombinedMesh>())
        capacities.push_back(combined->FreeVerticesCapacity());
    return capacities;
}

// Measures the combined mesh as it goes, as a processor that looks at its surroundings would.
struct Recorder : IVertexProcessor {
    void ProcessVertices(SceneObject&, Mesh& combined, int vertexIndex, int vertexCount, int triangleIndex,
                         int triangleCount) override {
        Calls.push_back({vertexIndex, vertexCount, triangleIndex, triangleCount});
        combined.LocalBounds();
    }
    std::vector<std::array<int, 4>> Calls;
};

TEST_F(MeshBuildersTest, PlanesBecomeQuadsOnceAFrame) {
    auto& planes = SceneObject::Create("Planes").Add<PlanesMesh>();
    const PlanesMesh::Item red({0, 0, 0}, Axis::Up, Axis::Right, {{0, 0}, {1, 0.5f}}, {255, 0, 0});
    const PlanesMesh::Item blue({5, 0, 0}, Axis::Up, Axis::Right, {}, {0, 0, 255});
    planes.AddPlanes(std::vector{blue, red, blue});
    // Takes away one match, the first, so red and then blue remain.
    planes.RemovePlane(blue);
    Step();

    const Mesh& mesh = *planes.Object().Get<MeshRenderer>().SharedMesh();
    EXPECT_EQ(std::vector(mesh.Positions.begin(), mesh.Positions.begin() + 4),
              (std::vector<Vec3>{{-1, 0, -1}, {1, 0, -1}, {-1, 0, 1}, {1, 0, 1}}));
    EXPECT_EQ(mesh.Uvs[0][1], Vec4(1, 0.5f, 0, 0));
    EXPECT_EQ(mesh.Colors[4], blue.Color);
    // The second quad repeats the first one's pattern with 4 added, as each quad has four vertices
    // of its own.
    EXPECT_EQ(mesh.Indices, (std::vector<std::uint32_t>{0, 2, 1, 1, 2, 3, 4, 6, 5, 5, 6, 7}));

    // Added and cleared before the frame, the plane leaves no trace. The same mesh object is
    // refilled, so the reference taken earlier still shows the result.
    planes.AddPlane(red);
    planes.ClearPlanes();
    Step();
    EXPECT_EQ(mesh.VertexCount(), 0);
}

TEST_F(MeshBuildersTest, AMovedPartRebuildsItsCombinedMeshOnce) {
    Batchable& first = Part(Points(3));
    Batchable& part = Part(Points(4));
    // Lets the first build pass before the recorders are attached, so that they see just the
    // rebuild caused by the move.
    Step();
    const auto recorder = std::make_shared<Recorder>();
    first.VertexProcessor = std::make_shared<Recorder>();
    part.VertexProcessor = recorder;
    part.Object().SetPosition({1, 0, 0});
    part.Object().SetPosition({2, 0, 0});
    Step(3);

    const Mesh& combined = *CombinedMeshManager::Instance().Object().FindInChildren<MeshRenderer>()->SharedMesh();
    // Two moves and three frames make one call. The part's 4 vertices follow the first part's 3,
    // and its 3 indices follow that part's 3.
    EXPECT_EQ(recorder->Calls, (std::vector<std::array<int, 4>>{{3, 4, 3, 3}}));
    EXPECT_EQ(combined.Positions[3], Vec3(2, 0, 0));
    // The recorders asked for the bounds during the build, and that early answer must not stick.
    EXPECT_EQ(combined.LocalBounds().Max, Vec3(2, 0, 0));
    EXPECT_EQ(combined.Indices.back(), 5u);
    EXPECT_EQ(combined.Colors, std::vector(7, Color32(0, 0, 0, 0)));
}

TEST_F(MeshBuildersTest, PartsAreGroupedByKeyWithinTheVertexBudget) {
    Part(Points(60000), "Fence", MakeMaterial());
    Batchable& growing = Part(Points(1000), "Fence", MakeMaterial());
    Part(Points(10));
    // The shared tag outweighs the different materials: 65000 - 61000 leaves 4000. The untagged
    // part gets a mesh of its own.
    EXPECT_EQ(FreeCapacities(), (std::vector{4000, 64990}));

    auto& renderer = growing.Object().Get<MeshRenderer>();
    renderer.SetMesh(Points(6000));
    growing.MeshWasUpdated();
    // 60000 + 6000 is over 65000, so the grown part moves to a new mesh and frees its old 1000.
    EXPECT_EQ(FreeCapacities(), (std::vector{5000, 64990, 59000}));
    EXPECT_FALSE(renderer.IsEnabled());

    growing.SetEnabled(false);
    EXPECT_EQ(FreeCapacities().back(), 65000);
    EXPECT_TRUE(renderer.IsEnabled());
}

TEST_F(MeshBuildersTest, UntaggedPartsAreGroupedByMaterialAndAHiddenRendererStaysHidden) {
    const MaterialRef brick = MakeMaterial();
    Part(Points(10), {}, brick);
    Part(Points(20), {}, MakeMaterial());

    SceneObject& hidden = SceneObject::Create("Hidden", /*active=*/false);
    // Switched off while the object is still inactive, so the Batchable finds it hidden when it
    // wakes.
    hidden.Add<MeshRenderer>(Points(30), brick).SetEnabled(false);
    Batchable& part = hidden.Add<Batchable>();
    hidden.SetActive(true);
    EXPECT_EQ(FreeCapacities(), (std::vector{64960, 64980}));

    part.SetEnabled(false);
    // Leaving the batch gives the renderer back the state it had before, and does not simply
    // enable it.
    EXPECT_FALSE(hidden.Get<MeshRenderer>().IsEnabled());
    EXPECT_EQ(FreeCapacities(), (std::vector{64990, 64980}));
}

}  // namespace
}  // namespace Branwick
