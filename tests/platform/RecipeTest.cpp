/*
 * Bakes models from short text recipes and checks their volume, triangles, bounds, colours and
 * movement, and the errors that faulty lines raise. Each test has BookOf write a palette and the
 * test's own recipes into the temporary folder and open a book there, then asks that book to bake.
 * The expected numbers can be worked out by hand from the recipes.
 */
#include <fmt/format.h>

#include "platform/core/SceneObject.h"
#include "platform/io/Files.h"
#include "platform/render/animation/ClipPlayer.h"
#include "platform/render/recipes/RecipeBook.h"
#include "support/RuntimeTest.h"

namespace Branwick {
namespace {

class RecipeTest : public RuntimeTest {
protected:
    RecipeBook BookOf(std::string_view recipes) const {
        Files::Write(TempFolder() / "palette.json", R"({"A": "#646464", "red": "#c80000", "window": "#0000ff"})");
        Files::Write(TempFolder() / "shapes.json", recipes);
        return RecipeBook(TempFolder());
    }

    /// Right only for a closed surface whose faces all look outwards.
    static float Volume(const Mesh& mesh) {
        // Each triangle spans a signed tetrahedron with this point, and on a closed surface the
        // parts outside the solid cancel. Measured from the origin, a face in a plane through it
        // would add nothing, so its absence would go unnoticed.
        const Vec3 outsider(3, -5, 7);
        float volume = 0;
        for (size_t i = 0; i < mesh.Indices.size(); i += 3) {
            const auto corner = [&](size_t k) { return mesh.Positions[mesh.Indices[i + k]] - outsider; };
            volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
        }
        return volume;
    }

    static void ExpectNear(const Vec3& actual, const Vec3& expected) {
        EXPECT_LT(glm::distance(actual, expected), 0.02f) << actual.x << ", " << actual.y << ", " << actual.z;
    }
};

TEST_F(RecipeTest, SolidsAreClosedAndFaceOutwardsEvenWhenMirrored) {
    // Four sides make the round shapes exact: a circle of radius 1 becomes a square of area 2, so
    // the cylinder of height 3 holds 6 and the cone a third of that.
    const std::pair<const char*, float> cases[] = {
        {"box A 1,0,0 1,2,3", 6},
        {"box A 0,0,0 3,1,3 top:0,0", 3},
        {"gable A 0,0,0 2,1,3 x", 3},
        {"wedge A 0,0,0 2,1,3", 3},
        {"cyl A 0,0,0 1,3 s4 z", 6},
        {"cone A 0,0,0 1,3 s4 x", 2},
        {"ring A 0,0,0 2,1,1 s4", 6},
        {"lathe A 0,0,0 1,0 1,1 0,4 s4", 4},
        {"ball A 0,0,0 1,3,1 s4", 4},
        {"beam A 1 0,0,0 0,2,0 3,2,4", 7},
        {"prism A 0,0,0 2 0,0 4,0 4,1 3,1 2,2 1,1 0,1", 10},
        {"plan A 0,0,0 2 0,0 0,2 1,2 1,1 2,1 2,0", 6},
    };
    for (const auto& [line, volume] : cases) {
        // As nodes, since still parts lose their undersides.
        const ModelRef model = BookOf(fmt::format(R"({{"shape": ["{}"]}})", line)).Bake("shape mx spin:y");
        ASSERT_EQ(model->Nodes.size(), 3u) << line;
        EXPECT_NEAR(Volume(*model->Nodes[1].Geometry), volume, 0.01f) << line;
        EXPECT_NEAR(Volume(*model->Nodes[2].Geometry), volume, 0.01f) << line;
    }
}

TEST_F(RecipeTest, CopiesOfSubRecipesMergeIntoOneSharedMeshInTheirOwnColours) {
    const RecipeBook book = BookOf(R"({
        "tile": ["mat A- 0,0,0 1,1"],
        "floor": ["use part 1,0,0 2 *3:0,0,4 mx", "with A=red", "use part 0,5,0"]
    })");
    const ModelRef model = book.Bake("floor part=tile");

    ASSERT_EQ(model->Nodes.size(), 1u);
    // Three copies, their three mirror images and the single one at height 5 make seven tiles of
    // two triangles.
    EXPECT_EQ(model->TriangleCount(), 14);
    ExpectNear(model->RestBounds().Min, {-2, 0, -1});
    // At scale 2 a tile reaches 1 either way from its middle, so the copy at z 8 ends at 9.
    ExpectNear(model->RestBounds().Max, {2, 5, 9});
    EXPECT_EQ(model->Nodes[0].Geometry->Colors.front(), Color32(80, 80, 80));
    // The swap to red leaves the line before it grey, and the mat's darkening still applies: 200
    // becomes 160, as 100 became 80.
    EXPECT_EQ(model->Nodes[0].Geometry->Colors.back(), Color32(160, 0, 0));
    EXPECT_EQ(book.Bake("floor part=tile"), model);
}

TEST_F(RecipeTest, NodesMoveAlongTheirOwnAxesAndCarryTheirChimneys) {
    const RecipeBook book = BookOf(R"({
        "arm": ["smoke steam 0,0,1"],
        "crane": ["use arm 0,1,0 ry90 spin:y as:arm", "loop 1", "clip reach 0.5", "key arm move 0:0 1:0,0,1"]
    })");
    SceneObject& object = SceneObject::Create("Crane");
    const ModelParts parts = book.Bake("crane 0,0,0 2")->BuildOn(object);
    ASSERT_EQ(parts.Emitters.size(), 1u);
    EXPECT_EQ(parts.Emitters[0]->Name(), "steam");
    // The quarter turn points the arm's z axis along x, so 0,0,1 becomes 1,0,0; raised by 1 and
    // doubled, that is 2,2,0.
    ExpectNear(parts.Emitters[0]->Position(), {2, 2, 0});

    Step(75);
    ExpectNear(parts.Emitters[0]->Position(), {0, 2, -2});

    ASSERT_TRUE(parts.Player->Play("reach"));
    Step(60);
    EXPECT_FALSE(parts.Player->IsPlaying());
    // One unit along the arm's turned z axis is 2 along x at this scale, and the arm stays there
    // after the clip has ended.
    ExpectNear(object.FindDescendant("arm")->Position(), {2, 2, 0});
}

TEST_F(RecipeTest, AFaultIsReportedWithItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"blob A 0,0,0 1", "unknown shape"},
        {"box mauve 0,0,0 1", "unknown colour"},
        {"box A 0,0,0 1,2", "needs 3 numbers"},
        {"box A 0,0,0 1 twist", "unknown option"},
        {"box A 0,0,0 1 *9999:1,0,0", "whole number"},
        {"use nothing", "unknown recipe"},
        {"use faulty", "without end"},
        {"key ghost move 0:0", "unknown node"},
        {"box A 0,0,0 1 as:twin mx", "two nodes"},
    };
    for (const auto& [line, problem] : cases) {
        try {
            // The loop line takes index 0, so the fault must be reported at index 1.
            BookOf(fmt::format(R"({{"faulty": ["loop 1", "{}"]}})", line)).Bake("faulty");
            ADD_FAILURE() << line;
        } catch (const JsonError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("shapes.json: faulty[1]"), std::string::npos) << message;
            EXPECT_NE(message.find(problem), std::string::npos) << message;
        }
    }
}

TEST_F(RecipeTest, AModelFileStandsInForARecipe) {
    const RecipeBook book = BookOf("{}");
    Files::Write(TempFolder() / "paint.mtl", "newmtl red\nKd 1 0 0\n");
    Files::Write(TempFolder() / "lid.obj",
                 "mtllib paint.mtl\nusemtl red\nv 0 0 0\nv 0 0 2\nv 1 0 2\nv 1 0 0\nf 1 2 3 4\n");

    const Mesh& mesh = *book.Bake("lid.obj")->Nodes[0].Geometry;
    ASSERT_EQ(mesh.TriangleCount(), 2);
    ExpectNear(mesh.Normals[0], Axis::Up);
    // The file's z comes out negated, 0 to 2 becoming -2 to 0, yet the face still looks up.
    ExpectNear(mesh.LocalBounds().Min, {0, 0, -2});
    EXPECT_EQ(mesh.Colors[0], Color32(255, 0, 0));
    EXPECT_THROW(book.Bake("missing.obj"), FileError);
}

}
}
