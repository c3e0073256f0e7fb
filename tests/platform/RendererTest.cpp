#include "platform/core/Clock.h"
#include "platform/core/Runtime.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/FlatBatch.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/pipeline/GraphicsDevice.h"
#include "platform/ui/Layout.h"
#include "support/RuntimeTest.h"
#include "support/Screenshots.h"

#include <algorithm>
#include <functional>
#include <ranges>

namespace Branwick {
namespace {

constexpr Color32 Red{255, 0, 0};
constexpr Color32 Green{0, 255, 0};
constexpr Color32 Blue{0, 0, 255};
const Rect WholeTexture{{0, 0}, {1, 1}};

MeshRef Box(const Vec3& size, Color32 color) {
    auto mesh = std::make_shared<Mesh>();
    mesh->AddBox({0, size.y / 2, 0}, size, color);
    return mesh;
}

MeshRenderer& Put(const MeshRef& mesh, const Vec3& position, MaterialRef material = nullptr) {
    SceneObject& object = SceneObject::Create("Thing");
    object.SetPosition(position);
    return object.Add<MeshRenderer>(mesh, std::move(material));
}

MaterialRef Unlit(Blending blend = Blending::Opaque) {
    return MakeMaterial({.Shade = Shading::Unlit, .Blend = blend});
}

/// The picture of what changed is smoothed over a few frames before the screen stands still; -1 if it never does.
int FramesUntilStill() {
    for (int frame = 0; frame < 10; ++frame) {
        Graphics::DrawFrame();
        if (Graphics::Statistics().Unchanged)
            return frame;
    }
    return -1;
}

std::ptrdiff_t Differing(const Bitmap& a, const Bitmap& b) {
    return std::ranges::count_if(std::views::iota(std::size_t{0}, a.Pixels().size()),
                                 [&](std::size_t i) { return a.Pixels()[i] != b.Pixels()[i]; });
}

/// A grey floor seen from the south, with the sun halfway up in the west: shadows point east, as long as things are
/// high.
class RendererTest : public RuntimeTest {
protected:
    RendererTest() {
        Screen::Resize(320, 180);
        Eye.Object().SetPosition({0, 12, -6});
        Eye.Object().LookAt({0, 0, 0});
        SceneObject::Create("Sun").Add<Light>().Object().SetEuler({45, 90, 0});
        Put(Box({16, 1, 12}, {200, 200, 200}), {0, -1, 0}).AlwaysScenery = true;
    }

    Color32 Seen(const Vec3& point) const {
        const Vec3 pixel = Eye.WorldToScreen(point);
        return TakeScreenshot().At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    bool InShadow(const Vec3& point) const { return Seen(point).r < 150; }

    Camera& Eye = SceneObject::Create("Camera").Add<Camera>();
};

TEST_F(RendererTest, ShadowsFollowWhatStandsMovesAndGoes) {
    SceneObject& tower = Put(Box({1, 3, 1}, Red), {-4, 0, 0}).Object();
    EXPECT_TRUE(InShadow({-2, 0, 0}));
    EXPECT_FALSE(InShadow({2, 0, 0}));

    tower.SetPosition({0, 0, 0});
    EXPECT_FALSE(InShadow({-2, 0, 0}));
    EXPECT_TRUE(InShadow({2, 0, 0}));

    tower.SetActive(false);
    EXPECT_FALSE(InShadow({2, 0, 0}));
}

// A mover's shadow is painted only where it can fall, which is worked out from its box and where the box casts.
TEST_F(RendererTest, AMoverAtASlantCastsItsWholeShadow) {
    SceneObject& bar = Put(Box({6, 0.3f, 0.3f}, Red), {0, 2, 0}).Object();
    TakeScreenshot();
    for (const float turn : {60.0f, 90.0f, 130.0f}) {
        bar.SetEuler({0, turn, 0});
        // Two units up, with the sun halfway up, the shadow falls two units east; the bar's ends hang over the floor.
        for (const float along : {-2.6f, -1.5f, 0.0f, 1.5f, 2.6f}) {
            const Vec3 over = bar.ToWorld({along, 0, 0});
            EXPECT_TRUE(InShadow({over.x + 2.15f, 0, over.z})) << turn << " degrees, " << along << " along";
        }
        EXPECT_FALSE(InShadow(bar.ToWorld({3.6f, -2, 0}) + Vec3(2.15f, 0, 0))) << turn << " degrees";
    }
}

TEST_F(RendererTest, ACrowdTakesFewCallsAndIsNotRedrawnForAMover) {
    const MeshRef tree = Box({0.2f, 0.4f, 0.2f}, Green);
    for (int i = 0; i < 1200; ++i)
        Put(tree, Vec3(i % 40 - 20, 0, i / 40 - 15) * 0.3f);
    SceneObject& mover = Put(tree, {0, 1, 0}).Object();
    TakeScreenshot();

    for (int frame = 1; frame <= 3; ++frame) {
        mover.SetPosition({frame, 1, 0});
        TakeScreenshot();
    }
    mover.SetPosition({0, 1, 0});
    Graphics::DrawFrame();
    EXPECT_FALSE(Graphics::Statistics().RedrewScenery);
    EXPECT_LT(Graphics::Statistics().Triangles, 100);

    Eye.Object().SetPosition({0.1f, 12, -6});
    Graphics::DrawFrame();
    EXPECT_TRUE(Graphics::Statistics().RedrewScenery);
    EXPECT_FALSE(Graphics::Statistics().RedrewShadows);
    // A few for each block: one for what lies in the sun, one for what lies in the shade, and one for the rest.
    EXPECT_LT(Graphics::Statistics().DrawCalls, 20);
}

TEST_F(RendererTest, ACameraThatSeesPartOfABlockIsSentLittleMore) {
    // One block of scenery, far from the floor, with two boxes in its south-west quarter and two in its north-east.
    const MeshRef box = Box({0.5f, 0.5f, 0.5f}, Red);
    for (const Vec3& at : {Vec3(33, 0, 33), Vec3(34, 0, 33), Vec3(46, 0, 46), Vec3(47, 0, 46)})
        Put(box, at).AlwaysScenery = true;
    const auto trianglesSeenFrom = [&](const Vec3& eye, const Vec3& target) {
        Eye.Object().SetPosition(eye);
        Eye.Object().LookAt(target);
        TakeScreenshot();
        // Once more from a hair away, which draws the scenery but not its shadows.
        Eye.Object().SetPosition(eye + Vec3(0.01f, 0, 0));
        Graphics::DrawFrame();
        EXPECT_TRUE(Graphics::Statistics().RedrewScenery);
        EXPECT_FALSE(Graphics::Statistics().RedrewShadows);
        return Graphics::Statistics().Triangles;
    };
    constexpr int BoxTriangles = 12;
    EXPECT_EQ(trianglesSeenFrom({34, 3, 34.5f}, {33.5f, 0, 33}), 2 * BoxTriangles);
    EXPECT_GT(Seen({33, 0.5f, 33}).r, 150);
    EXPECT_EQ(trianglesSeenFrom({40, 30, 20}, {40, 0, 40}), 4 * BoxTriangles);
    EXPECT_GT(Seen({47, 0.5f, 46}).r, 150);
}

/// Movers share their mesh on the device, each with its own place and tint. A mirrored one keeps its front outside:
/// seen from above, a slab whose top is red and whose underside is blue shows red, never blue.
TEST_F(RendererTest, MoversThatShareAMeshKeepTheirOwnPlaceTintAndFront) {
    auto slab = std::make_shared<Mesh>();
    slab->AddQuad({-1, 0.1f, -1}, {-1, 0.1f, 1}, {1, 0.1f, 1}, {1, 0.1f, -1}, Red);
    slab->AddQuad({-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}, Blue);
    MeshRenderer& left = Put(slab, {-2, 1, 0}, Unlit());
    MeshRenderer& right = Put(slab, {2, 1, 0}, left.SharedMaterial());
    right.Tint = {0.5f, 1, 1, 1};
    for (int frame = 0; frame < 3; ++frame) {
        // Moving keeps them loose rather than in the scenery.
        left.Object().SetPosition({-2 - 0.1f * static_cast<float>(frame), 1, 0});
        right.Object().SetPosition({2 + 0.1f * static_cast<float>(frame), 1, 0});
        right.Object().SetLocalScale({-1, 1, 1});
        TakeScreenshot();
    }
    const Vec3 top{0, 1.1f, 0};
    EXPECT_EQ(Seen(left.Object().Position() + top), Red);
    const Color32 tinted = Seen(right.Object().Position() + top);
    EXPECT_NEAR(tinted.r, 128, 1);
    EXPECT_EQ(tinted.b, 0);

    slab->Colors.assign(slab->Positions.size(), Green);
    slab->Changed();
    left.Object().SetPosition({-2, 1, 0});
    EXPECT_EQ(Seen(left.Object().Position() + top), Green);
    EXPECT_LE(Graphics::Statistics().DrawCalls, 6);
}

TEST_F(RendererTest, EveryKindOfChangeReachesThePictureOfTheScenery) {
    MeshRenderer& slab = Put(Box({2, 0.1f, 2}, {}), {0, 0, 0}, Unlit());
    slab.AlwaysScenery = true;
    const Vec3 top{0, 0.1f, 0};
    ASSERT_EQ(Seen(top), Color32());

    slab.Tint = Red.ToColor();
    EXPECT_EQ(Seen(top), Red);
    slab.Tint = {};
    slab.SharedMaterial()->MainTexture = MakeTexture(Bitmap(2, 2, Green));
    EXPECT_EQ(Seen(top), Green);
    slab.SharedMaterial()->MainTexture.V()->Write(0, 0, Bitmap(2, 2, Blue));
    EXPECT_EQ(Seen(top), Blue);
    slab.SharedMesh()->Colors.assign(24, {0, 0, 0});
    slab.SharedMesh()->Changed();
    EXPECT_EQ(Seen(top), Color32(0, 0, 0));

    slab.Object().SetLayer(3);
    Eye.Layers = ~MaskOf(3);
    EXPECT_GT(Seen(top).r, 100);

    // The stage looks again only at what has told it of a change, so each way in has to.
    slab.Object().SetLayerOfTree(0);
    EXPECT_EQ(Seen(top), Color32(0, 0, 0));
    slab.SetMesh(Box({2, 0.1f, 2}, {}));
    EXPECT_EQ(Seen(top), Blue);
    slab.SharedMaterial()->Tint = Color{0.5f, 1, 0, 1};
    EXPECT_EQ(Seen(top), Color32(0, 0, 0));
    slab.SharedMaterial()->MainTexture = nullptr;
    EXPECT_EQ(Seen(top), Color32(128, 255, 0));
    SceneObject& stand = SceneObject::Create("Stand");
    slab.Object().SetParent(&stand);
    stand.SetPosition({0, 0, 3});
    EXPECT_GT(Seen(top).r, 150);
    EXPECT_EQ(Seen(top + Vec3(0, 0, 3)), Color32(128, 255, 0));
}

TEST_F(RendererTest, SceneryBlendsColoursAndLightAcrossATriangleWhoseCornersDiffer) {
    auto mesh = std::make_shared<Mesh>();
    mesh->AddQuad({-2, 0.1f, -1}, {-2, 0.1f, 1}, {2, 0.1f, 1}, {2, 0.1f, -1}, Red);
    mesh->Colors = {Red, Red, Green, Green};
    mesh->Normals = {{-0.7f, 0.7f, 0}, {-0.7f, 0.7f, 0}, {0.7f, 0.7f, 0}, {0.7f, 0.7f, 0}};
    Put(mesh, {0, 0, 0}).AlwaysScenery = true;

    const Color32 middle = Seen({0, 0.1f, 0});
    EXPECT_GT(middle.r, 40);
    EXPECT_GT(middle.g, 40);
    EXPECT_LT(middle.b, 40);
    EXPECT_LT(Seen({-1.8f, 0.1f, 0}).g, middle.g);
}

TEST_F(RendererTest, BlendsFromFarToNearAndLetsHandlesShowThrough) {
    Put(Box({4, 0.01f, 4}, {255, 0, 0, 128}), {0, 2, -1}, Unlit(Blending::Alpha));
    Put(Box({4, 0.01f, 4}, Blue), {0, 1, -0.5f}, Unlit(Blending::Alpha));
    EXPECT_EQ(Seen({0, 0, 0}), Color32(128, 0, 127));

    Put(Box({2, 0.1f, 2}, Green), {0, -2, 1}, MakeMaterial({.Shade = Shading::Unlit, .AlwaysOnTop = true}));
    EXPECT_EQ(Seen({0, 0, 0}), Green);
}

// Blended surfaces are not merged again while they stay as they were, which must not keep any change from showing.
TEST_F(RendererTest, EachChangeOfABlendedSurfaceShowsInItsOwnFrame) {
    MeshRenderer& pane = Put(Box({2, 0.01f, 2}, {255, 255, 255}), {0, 1, 0}, Unlit(Blending::Alpha));
    const Vec3 middle{0, 1.01f, 0}, aside{3, 1.01f, 0};
    EXPECT_EQ(Seen(middle), Color32(255, 255, 255));
    EXPECT_EQ(Seen(middle), Color32(255, 255, 255));

    pane.Tint = Red.ToColor();
    EXPECT_EQ(Seen(middle), Red);
    pane.Tint = {};
    pane.SharedMesh()->Colors.assign(24, Green);
    pane.SharedMesh()->Changed();
    EXPECT_EQ(Seen(middle), Green);
    pane.Object().SetPosition({3, 1, 0});
    EXPECT_GT(Seen(middle).r, 150);
    EXPECT_EQ(Seen(aside), Green);

    // One more in the row, and one fewer.
    SceneObject& cover = Put(Box({2, 0.01f, 2}, Blue), {3, 2, 0}, Unlit(Blending::Alpha)).Object();
    EXPECT_EQ(Seen(aside), Blue);
    cover.SetActive(false);
    EXPECT_EQ(Seen(aside), Green);
    pane.Object().SetActive(false);
    EXPECT_GT(Seen(aside).r, 150);
}

TEST_F(RendererTest, LaidSurfacesAppearWhenTheirTimeComes) {
    const MeshRef piece = Box({2, 0.1f, 2}, Red);
    piece->Uvs[1].assign(24, {0.25f, Clock::TimeSinceSceneLoad() + 1, 0, 0});
    Put(piece, {0, 0, 0}, MakeMaterial({.Shade = Shading::Laid}));
    StepSeconds(1.1f);
    EXPECT_GT(Seen({0, 0, 0}).g, 100);
    StepSeconds(0.5f);
    EXPECT_EQ(Seen({0, 0, 0}).g, 0);
}

TEST_F(RendererTest, PiecesShownAtOnceJoinTheSceneryButPreviewsNever) {
    const auto laid = [](float start) {
        MeshRef piece = Box({2, 0.1f, 2}, Red);
        piece->Uvs[1].assign(24, {0.25f, start, 0, 0});
        return piece;
    };
    MeshRenderer& built = Put(laid(-1), {-3, 0, 0}, MakeMaterial({.Shade = Shading::Laid}));
    MeshRenderer& preview = Put(laid(-1), {3, 0, 0}, MakeMaterial({.Shade = Shading::Laid}));
    preview.Transient = true;
    EnableDrawing();
    // Long enough for what stands still to join the scenery.
    for (int frame = 0; frame < 90; ++frame)
        Graphics::DrawFrame();

    preview.Tint = Green.ToColor();
    Graphics::DrawFrame();
    EXPECT_FALSE(Graphics::Statistics().RedrewScenery);
    built.Tint = Green.ToColor();
    Graphics::DrawFrame();
    EXPECT_TRUE(Graphics::Statistics().RedrewScenery);
}

TEST_F(RendererTest, AFrameThatWouldLookLikeTheLastIsNotDrawn) {
    SceneObject& mover = Put(Box({1, 1, 1}, Red), {0, 0, 0}).Object();
    Color32 corner = Green;
    const Subscription overlay = Graphics::DrawingOverlay.Subscribe([&](FlatBatch& batch) {
        batch.AddQuad(nullptr, {{0, 0}, {10, 10}}, {}, corner);
    });
    TakeScreenshot();
    ASSERT_GE(FramesUntilStill(), 0);
    EXPECT_EQ(FramesUntilStill(), 0);

    mover.SetPosition({1, 0, 0});
    EXPECT_GT(FramesUntilStill(), 0);
    corner = Blue;
    EXPECT_GT(FramesUntilStill(), 0);
    EXPECT_EQ(FramesUntilStill(), 0);
    EXPECT_EQ(TakeScreenshot().At(5, 5), Blue);
}

/// A frame copies the scenery's picture back only where the last one drew over it, so whatever moved must leave the
/// picture just as a frame drawn from scratch would.
TEST_F(RendererTest, WhatMovesLeavesNothingBehind) {
    SceneObject& tower = Put(Box({1, 3, 1}, Red), {-6, 0, 0}).Object();
    SceneObject& glass = Put(Box({1, 1, 1}, Blue), {6, 0, 0}, Unlit(Blending::Alpha)).Object();
    MeshRenderer& shadowless = Put(Box({1, 1, 1}, Green), {0, 0, 4});
    shadowless.CastsShadows = false;
    Vec2 corner(0);
    const Subscription overlay = Graphics::DrawingOverlay.Subscribe([&](FlatBatch& batch) {
        batch.AddQuad(nullptr, {corner, corner + Vec2(40, 30)}, {}, Green);
    });
    TakeScreenshot();
    for (int frame = 1; frame <= 12; ++frame) {
        tower.SetPosition({-6.0f + static_cast<float>(frame), 0, static_cast<float>(frame % 3)});
        glass.SetPosition({6.0f - static_cast<float>(frame), 0, -static_cast<float>(frame % 4)});
        shadowless.Object().SetPosition({static_cast<float>(frame % 5) - 2, 0, 4});
        corner = Vec2(20, 10) * static_cast<float>(frame);
        Graphics::DrawFrame();
    }
    const Bitmap moved = TakeScreenshot();

    // Stepping the camera aside and back draws everything anew.
    Eye.Object().SetPosition({0.5f, 12, -6});
    TakeScreenshot();
    Eye.Object().SetPosition({0, 12, -6});
    const Bitmap fresh = TakeScreenshot();
    EXPECT_EQ(std::ranges::mismatch(moved.Pixels(), fresh.Pixels()).in1 - moved.Pixels().begin(),
              static_cast<std::ptrdiff_t>(moved.Pixels().size()));
}

// While only what moves changes, the last frame is kept and drawn again only where something moved from or to, with
// the overlay drawn again there alone. It must come out as a frame drawn whole, however the movers, their shadows and
// what is blended cross the overlay, and a change of the overlay meanwhile must show everywhere.
TEST_F(RendererTest, AKeptFrameComesOutAsAFrameDrawnWhole) {
    SceneObject& tower = Put(Box({1, 3, 1}, Red), {-6, 0, 0}).Object();
    SceneObject& glass = Put(Box({1, 1, 1}, Blue), {6, 0, 0}, Unlit(Blending::Alpha)).Object();
    Color32 veil{255, 255, 255, 128};
    const Subscription overlay = Graphics::DrawingOverlay.Subscribe([&](FlatBatch& batch) {
        batch.AddQuad(nullptr, {{80, 40}, {240, 140}}, {}, veil);
    });
    TakeScreenshot();
    ASSERT_GE(FramesUntilStill(), 0);

    int kept = 0;
    for (int frame = 1; frame <= 12; ++frame) {
        tower.SetPosition({-6.0f + static_cast<float>(frame), 0, static_cast<float>(frame % 3)});
        glass.SetPosition({6.0f - static_cast<float>(frame), 0, -static_cast<float>(frame % 4)});
        if (frame == 8)
            veil = {0, 0, 255, 128};
        Graphics::DrawFrame();
        kept += Graphics::Statistics().KeptFrame;
    }
    EXPECT_EQ(kept, 11) << "all but the frame whose overlay changed";
    const Bitmap moved = Graphics::Device()->ReadImage();

    // Stepping the camera aside and back draws everything anew.
    Eye.Object().SetPosition({0.5f, 12, -6});
    TakeScreenshot();
    Eye.Object().SetPosition({0, 12, -6});
    EXPECT_EQ(Differing(moved, TakeScreenshot()), 0);
}

// The ground is drawn after what stands on it, yet what meets it at the very same depth, as the edges of the track's
// bed do, must still show over it, as when the ground was drawn first.
TEST_F(RendererTest, WhatLiesFlatOnTheGroundShowsOverIt) {
    // The same two triangles, so that their depths are equal to the bit.
    const auto square = [](Color32 color) {
        auto mesh = std::make_shared<Mesh>();
        mesh->AddQuad({-0.8f, 0, -0.8f}, {-0.8f, 0, 0.8f}, {0.8f, 0, 0.8f}, {0.8f, 0, -0.8f}, color);
        return mesh;
    };
    Put(square(Red), {0, 0.01f, 0}).AlwaysScenery = true;
    const MaterialRef ground =
        MakeMaterial({.Shade = Shading::Ground, .MainTexture = MakeTexture(Bitmap(1, 1, Color32{160, 160, 160}))});
    Put(square({160, 160, 160}), {0, 0.01f, 0}, ground).AlwaysScenery = true;
    TakeScreenshot();

    int groundOver = 0;
    for (int x = -6; x <= 6; ++x)
        for (int z = -6; z <= 6; ++z) {
            const Color32 seen = Seen({static_cast<float>(x) * 0.1f, 0.01f, static_cast<float>(z) * 0.1f});
            groundOver += !(seen.r > 2 * seen.g);
        }
    EXPECT_EQ(groundOver, 0);
}

// While the camera pans, the scenery is drawn straight into the frame's image rather than into its own picture first,
// and what is drawn over it reads the colour and depth beneath from that image. A panning frame must come out as the
// first one drawn after the camera stood still, movers' shadows, glass and the depth of water included, and once the
// camera stops, the picture it settles on must be the one it settled on before it moved.
TEST_F(RendererTest, APanningCameraSeesWhatItSeesAfterStandingStill) {
    SceneObject& tower = Put(Box({1, 3, 1}, Red), {-3, 0, 0}).Object();
    SceneObject& glass = Put(Box({1, 1, 1}, Blue), {3, 0, 0}, Unlit(Blending::Alpha)).Object();
    Put(Box({2, 1, 2}, Green), {0, 0, 3}).AlwaysScenery = true;
    // Half of it lies over the floor, half over the box beside it, so its depth shows.
    Put(Box({4, 0.05f, 3}, {60, 110, 160, 255}), {-1, 0.5f, 3},
        MakeMaterial({.Shade = Shading::Water, .Blend = Blending::Alpha}));
    const auto frameAt = [&](float x, int step) {
        Eye.Object().SetPosition({x, 12, -6});
        tower.SetPosition({-3.0f + static_cast<float>(step % 2), 0, 0});
        glass.SetPosition({3, 0, static_cast<float>(step % 2)});
        Graphics::DrawFrame();
    };
    const auto image = [] { return Graphics::Device()->ReadImage(); };

    TakeScreenshot();
    for (int step = 0; step < 6; ++step)
        frameAt(1, step);
    frameAt(0, 6);
    const Bitmap afterStill = image();
    ASSERT_GE(FramesUntilStill(), 0);
    const Bitmap settled = image();

    for (int step = 0; step < 6; ++step)
        frameAt(1.2f - static_cast<float>(step) * 0.2f, step);
    frameAt(0, 6);
    EXPECT_TRUE(Graphics::Statistics().RedrewScenery);
    EXPECT_EQ(Differing(afterStill, image()), 0);

    ASSERT_GE(FramesUntilStill(), 0);
    EXPECT_EQ(Differing(settled, image()), 0);
}

// Once the scenery's shadow map has been read back, what lies wholly in the sun or wholly in the shade is drawn without
// looking its shadow up, which must not change a pixel, with hard shadows or soft ones from a map of either size, nor
// what is painted over it: the movers' shadows, which fall on the scenery alone, and the movers.
TEST_F(RendererTest, KnowingWhereTheSunFallsChangesNoPixel) {
    Screen::Resize(960, 540);
    TakeScreenshot();
    // Tiles in the sun, in the shade and across the edges of the shadows of two towers and of a mover.
    for (int x = -7; x < 7; ++x)
        for (int z = -5; z < 5; ++z)
            Put(Box({0.9f, 0.1f, 0.9f}, {150, 190, 120}),
                {static_cast<float>(x) + 0.5f, 0, static_cast<float>(z) + 0.5f})
                .AlwaysScenery = true;
    // Small ones beside the edge of the first tower's shadow, each row a little further off it, so that some end within
    // the reach of a soft look-up of the shadow.
    for (int x = 0; x < 20; ++x)
        for (int z = 0; z < 8; ++z)
            Put(Box({0.03f, 0.01f, 0.03f}, {230, 220, 160}),
                {-1.9f + 0.04f * static_cast<float>(x), 0.1f,
                 0.35f + 0.04f * static_cast<float>(z) + 0.0037f * static_cast<float>(x)})
                .AlwaysScenery = true;
    MeshRenderer& tower = Put(Box({1, 3, 1}, Red), {-3, 0, 0});
    tower.AlwaysScenery = true;
    Put(Box({1, 2, 1}, Blue), {2, 0, -2}).AlwaysScenery = true;
    SceneObject& bar = Put(Box({3, 0.3f, 0.3f}, Blue), {0, 2, 3}).Object();
    // Under the bar's shadow, but only scenery takes the shadows of movers.
    Put(Box({0.6f, 0.6f, 0.6f}, Green), {2.5f, 0.1f, 3});
    const auto frameAt = [&](float x) {
        Eye.Object().SetPosition({x, 12, -6});
        bar.SetPosition({x, 2, 3});
        Graphics::DrawFrame();
        return std::pair(Graphics::Device()->ReadImage(), Graphics::Statistics().SunKnown);
    };

    for (int level = 0; level < Graphics::QualityLevelCount; ++level) {
        SCOPED_TRACE(testing::Message() << "quality level " << level);
        Graphics::SetQualityLevel(level);
        // Moved, the tower casts a map that has yet to be read.
        tower.Object().SetPosition({-3.0f + 0.3f * static_cast<float>(level), 0, 0});
        const auto [first, knownAtFirst] = frameAt(0);
        EXPECT_EQ(knownAtFirst, 0);
        for (int step = 1; step < 4; ++step)
            frameAt(static_cast<float>(step) * 0.1f);
        const auto [known, knownAfter] = frameAt(0);
        EXPECT_GT(knownAfter, Graphics::Statistics().Triangles / 3);
        EXPECT_EQ(Differing(first, known), 0);
    }

    const Vec3 boxTop{2.5f, 0.7f, 3};
    const Color32 shadowed = Seen(boxTop);
    bar.SetPosition({-4, 2, 3});
    EXPECT_EQ(Seen(boxTop), shadowed);
}

// They make their meshes for each frame, but only anew when what they show has changed: a still line, such as the
// editor's outline of the level, a still picture, or smoke in a paused game would otherwise redraw every frame.
TEST_F(RendererTest, StillLinesPicturesAndFrozenSmokeLetTheScreenStandStill) {
    auto& line = SceneObject::Create("Line").Add<LineRenderer>();
    line.Points = {{-4, 0.2f, -3}, {4, 0.2f, -3}};
    line.Width = 0.5f;
    line.Tint = Blue.ToColor();
    auto& sprite = SceneObject::Create("Sprite").Add<SpriteRenderer>(TextureRegion{MakeTexture(Bitmap(2, 2, Green))});
    sprite.Object().SetPosition({-3, 1, 0});
    sprite.FacesCamera = true;
    auto& smoke = SceneObject::Create("Smoke").Add<ParticleEmitter>(
        ParticleSettings{.Rate = 20, .Life = {3, 3}, .Speed = {0.5f, 0.5f}, .Size = {0.5f, 0.5f}});
    smoke.Object().SetPosition({3, 0, 0});
    StepSeconds(1);
    smoke.PlaybackSpeed = 0;
    TakeScreenshot();
    ASSERT_GE(FramesUntilStill(), 0);
    EXPECT_EQ(FramesUntilStill(), 0);

    const std::function<void()> changes[] = {
        [&] { line.Points[1].x = 2; },
        [&] {
            sprite.Picture.Uv = {{0, 0}, {0.5f, 1}};
        },
        [&] {
            Eye.Object().SetPosition({0, 12, -7});
        },
        [&] {
            smoke.PlaybackSpeed = 1;
            Runtime::StepFrame(1.0f / 60, false);
            smoke.PlaybackSpeed = 0;
        },
    };
    for (const auto& change : changes) {
        change();
        EXPECT_GT(FramesUntilStill(), 0);
        EXPECT_EQ(FramesUntilStill(), 0);
    }
    EXPECT_EQ(Seen({0, 0.2f, -3}), Blue);
}

// A panel of the interface hides what moves beneath it, which then draws no frames, but only as far as it is solid:
// what shows through it or beside it goes on being drawn.
TEST_F(RendererTest, WhatMovesUnderASolidPanelDrawsNoFrames) {
    SceneObject& mover = Put(Box({1, 0.5f, 1}, Red), {-5, 0, 0}).Object();
    const Layout panel = Layout::NewCanvas("Screens").Box("Panel", Green.ToColor(), 8).Span({0, 0}, {0.5f, 1});
    const auto framesDrawn = [&](const Vec3& from, const std::function<void()>& alsoEachFrame = {}) {
        int drawn = 0;
        for (int frame = 0; frame < 20; ++frame) {
            mover.SetPosition(from + Vec3(0, 0, 0.01f * static_cast<float>(frame % 2)));
            if (alsoEachFrame)
                alsoEachFrame();
            Runtime::StepFrame(FrameStep, true);
            // The first frames show the panel itself, and smooth the picture under it.
            drawn += frame >= 10 && !Graphics::Statistics().Unchanged;
        }
        return drawn;
    };
    TakeScreenshot();
    EXPECT_EQ(framesDrawn({-5, 0, 0}), 0);
    EXPECT_EQ(framesDrawn({-0.5f, 0, 0}), 10) << "half out from under it";

    panel.Tint(Green.ToColor().WithAlpha(0.95f));
    EXPECT_EQ(framesDrawn({-5, 0, 0}), 10) << "seen through it";

    panel.Tint(Green.ToColor()).Radius(0).Span({0, 0}, {1, 1});
    float height = 12;
    EXPECT_EQ(framesDrawn({-5, 0, 0},
                          [&] {
                              Eye.Object().SetPosition({0, height += 0.1f, -6});
                          }),
              0)
        << "over the whole screen the camera may move too";

    panel.Object().SetActive(false);
    EXPECT_EQ(framesDrawn({2, 0, 0}), 10);
    EXPECT_EQ(Seen({2, 0.25f, -0.5f}).g, 0) << "where it went while hidden";
}

// What a solid panel does not wholly hide goes on drawing frames: a mover in its rounded corner, one whose shadow
// reaches out from under it, and one under a panel that is fading.
TEST_F(RendererTest, WhatShowsBesideOrThroughAPanelDrawsItsFrames) {
    struct Case {
        const char* name;
        Vec3 size;
        Vec3 position;
        bool inCorner;
        float opacity;
        int drawn;
    };
    const Case cases[] = {
        {"wholly under it", {1, 0.5f, 1}, {-5, 0, 0}, false, 1, 0},
        {"in its rounded corner", {1, 0.5f, 1}, {-5, 0, 0}, true, 1, 10},
        {"fading", {1, 0.5f, 1}, {-5, 0, 0}, false, 0.99f, 10},
        {"tall, its shadow under it too", {1, 3, 1}, {-6, 0, 0}, false, 1, 0},
        {"tall, its shadow reaching out", {1, 3, 1}, {-2, 0, 0}, false, 1, 10},
    };
    TakeScreenshot();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SceneObject& mover = Put(Box(test.size, Red), test.position).Object();
        Vec2 low(Screen::Size()), high(0);
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point =
                test.position + Vec3(test.size.x * ((corner & 1) - 0.5f), test.size.y * ((corner >> 1) & 1),
                                     test.size.z * ((corner >> 2) - 0.5f));
            low = glm::min(low, Vec2(Eye.WorldToScreen(point)));
            high = glm::max(high, Vec2(Eye.WorldToScreen(point)));
        }
        // A round panel whose top left corner the mover only just fills, or the left half of the screen.
        const Vec2 screen(Screen::Size());
        const Vec2 from = test.inCorner ? Vec2(low.x - 1, high.y - 120) / screen : Vec2(0);
        const Vec2 to = test.inCorner ? Vec2(low.x + 120, high.y + 1) / screen : Vec2(0.5f, 1);
        const Layout panel = Layout::NewCanvas("Screens").Box("Panel", Green.ToColor(), test.inCorner ? 60 : 8);
        panel.Span(from, to);
        panel.Get<Widget>().Opacity = test.opacity;
        int drawn = 0;
        for (int frame = 0; frame < 20; ++frame) {
            mover.SetPosition(test.position + Vec3(0, 0, 0.01f * static_cast<float>(frame % 2)));
            Runtime::StepFrame(FrameStep, true);
            drawn += frame >= 10 && !Graphics::Statistics().Unchanged;
        }
        EXPECT_EQ(drawn, test.drawn);
        mover.Destroy();
        panel.Object().Parent()->Destroy();
        Runtime::StepFrame(FrameStep, true);
    }
}

TEST_F(RendererTest, OverlayIsClippedBlendedAndTheRightWayUp) {
    Bitmap halves(1, 2, Red);
    halves.At(0, 1) = Blue;
    const TextureRef texture = MakeTexture(halves, TextureFilter::Nearest);
    const Subscription overlay = Graphics::DrawingOverlay.Subscribe([&](FlatBatch& batch) {
        batch.AddQuad(nullptr, {{0, 0}, {320, 180}}, {}, Green);
        batch.SetClip(Rect{{20, 0}, {60, 70}});
        batch.AddQuad(texture, {{0, 0}, {100, 100}}, WholeTexture, {});
        batch.SetClip({});
        batch.AddQuad(texture, {{200, 0}, {300, 100}}, WholeTexture, {255, 255, 255, 128});
        EXPECT_EQ(batch.Runs().size(), 2u);
    });

    const Bitmap screen = TakeScreenshot();
    EXPECT_EQ(screen.At(30, 45), Red);
    EXPECT_EQ(screen.At(30, 55), Blue);
    EXPECT_EQ(screen.At(19, 10), Green);
    EXPECT_EQ(screen.At(30, 70), Green);
    EXPECT_EQ(screen.At(250, 10), Color32(128, 127, 0));
}

TEST_F(RendererTest, CapturesAThingFarAwayOnAClearBackground) {
    const Vec3 far(10000);
    Put(Box({1, 1, 1}, Red), far, Unlit());
    Eye.Object().SetPosition(far + Vec3(0, 0.5f, -3));
    Eye.Object().LookAt(far + Vec3(0, 0.5f, 0));
    Eye.Background = Color::Clear();
    EnableDrawing();

    const Bitmap picture = Graphics::Capture(Eye, 64, 48);
    EXPECT_EQ(picture.At(32, 24), Red);
    EXPECT_EQ(picture.At(2, 2).a, 0);
}

TEST_F(RendererTest, ShowsEveryKindOfRenderer) {
    Screen::Resize(960, 540);
    Graphics::SetQualityLevel(2);
    Eye.AmbientObscurance = true;
    Put(Box({2, 2, 2}, Color::Hex(0xd9694a)), {-4, 0, 1}).Object().SetEuler({0, 30, 0});
    Put(Box({5, 0.5f, 4}, Color::Hex(0x5392a7)), {4, 0, 2}, MakeMaterial({.Shade = Shading::Water}));
    Put(Box({1, 1, 1}, Color::Hex(0xe8d9b0)), {4, 0, 2});

    auto& line = SceneObject::Create("Line").Add<LineRenderer>();
    line.Points = {{-7, 0.2f, -5}, {7, 0.2f, -5}, {7, 0.2f, 5}, {-7, 0.2f, 5}};
    line.Closed = true;
    line.Tint = Blue.ToColor();
    auto& sprite = SceneObject::Create("Sprite").Add<SpriteRenderer>(TextureRegion{MakeTexture(Bitmap(4, 2, Green))});
    sprite.Object().SetPosition({0, 1, -3});
    sprite.FacesCamera = true;
    auto& smoke = SceneObject::Create("Smoke").Add<ParticleEmitter>(
        ParticleSettings{.Rate = 10, .Life = {2, 2}, .Speed = {2, 2}, .Size = {1, 1}});
    StepSeconds(3);

    SaveScreenshot("renderers");
    EXPECT_NEAR(smoke.ParticleCount(), 20, 1);
    EXPECT_EQ(Seen({0.8f, 1, -3}), Green);
    EXPECT_EQ(Seen({-7, 0.2f, 0}), Blue);
}

}  // namespace
}  // namespace Branwick
