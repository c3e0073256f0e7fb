/*
 * Checks that two short ways of filling a FlatBatch, adding many quads in one call and adding
 * another batch whole, leave the same contents as adding the pieces one after another. Each test
 * fills one batch the short way and one the long way under the same transform, clip and depth
 * setting, then hands both to a single comparison. That comparison takes floats as bits, so
 * arithmetic done in another order can fail a test even where the picture would look the same.
 */
#include "platform/render/FlatBatch.h"

#include "platform/render/Bitmap.h"
#include "platform/render/Texture.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <array>
#include <bit>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Branwick {
namespace {

// Under the identity transform the first and third quads straddle the edge of the clip from (5, 1)
// to (35, 30), while the second and fourth lie wholly outside it. A change here should keep both
// kinds.
const std::vector<FlatBatch::Quad> Quads{{{{0.3f, 0.7f}, {10.1f, 20.9f}}, {{0, 0}, {1, 1}}},
                                         {{{-5, -5}, {-1, -1}}, {{0.25f, 0.5f}, {0.75f, 1}}},
                                         {{{9.5f, 2}, {40, 3.25f}}, {{0.1f, 0.2f}, {0.3f, 0.4f}}},
                                         {{{100, 100}, {130.5f, 101}}, {{0, 0}, {0.5f, 0.5f}}}};

/// The same to the bit.
bool Same(const FlatBatch& a, const FlatBatch& b) {
    // Comparing bits is stricter than comparing floats: 0 and -0 differ, and a NaN equals itself
    // when its bits agree.
    const auto bitsOf = [](const FlatBatch& batch) {
        std::vector<std::uint32_t> bits;
        for (const auto& [position, uv, color] : batch.Vertices()) {
            for (const float number : {position.x, position.y, position.z, uv.x, uv.y})
                bits.push_back(std::bit_cast<std::uint32_t>(number));
            // The colour {10, 20, 30, 40} becomes 0x281E140A. Alpha is cast before its shift
            // because an alpha of 128 or more, shifted by 24 as an int, would reach the sign bit.
            bits.push_back(color.r | color.g << 8 | color.b << 16 | static_cast<std::uint32_t>(color.a) << 24);
        }
        for (const Rect& cover : batch.Covers()) {
            for (const float number : {cover.Min.x, cover.Min.y, cover.Max.x, cover.Max.y})
                bits.push_back(std::bit_cast<std::uint32_t>(number));
        }
        return bits;
    };
    // Textures are compared by address, so both batches must be given the same texture object; an
    // equal picture in another object counts as a difference.
    const auto runsOf = [](const FlatBatch& batch) {
        std::vector<std::array<std::uintptr_t, 5>> runs;
        for (const FlatBatch::Run& run : batch.Runs()) {
            runs.push_back({reinterpret_cast<std::uintptr_t>(run.Picture.get()), static_cast<std::uintptr_t>(run.Style),
                            run.DepthTested, run.FirstIndex, run.IndexCount});
        }
        return runs;
    };
    return bitsOf(a) == bitsOf(b) && a.Indices() == b.Indices() && runsOf(a) == runsOf(b);
}

// Each call makes a new texture, so two calls give textures that a batch can tell apart although
// their bitmaps are alike.
TextureRef Picture() {
    return std::make_shared<Texture>(Bitmap(2, 2));
}

/// Transforms whose products round differently from one corner to the next.
std::vector<Mat4> Transforms() {
    // The scale acts on a point before the translation does: x = 10.1 goes to 0.7 * 10.1 + 511.37
    // = 518.44.
    const Mat4 scaled = glm::scale(glm::translate(Mat4(1), Vec3(511.37f, 203.91f, 0.5f)), Vec3(0.7f, 0.7f, 1));
    // The axis leans away from z, so the corners of a flat quad come out at different depths.
    return {Mat4(1), scaled, glm::rotate(scaled, 0.3f, Vec3(0.2f, 0.1f, 1))};
}

TEST(FlatBatchTest, QuadsAreAddedAsTheirTwoTrianglesWouldBe) {
    const TextureRef texture = Picture();
    // No clip, a clip that holds all the quads while they are untransformed, and one that cuts
    // some of them. With three transforms that makes nine rounds, each with new batches.
    const std::vector<std::optional<Rect>> clips{std::nullopt, Rect{{-100, -100}, {1000, 1000}},
                                                 Rect{{5, 1}, {35, 30}}};
    for (const Mat4& transform : Transforms()) {
        for (const std::optional<Rect>& clip : clips) {
            FlatBatch together, apart;
            for (FlatBatch* batch : {&together, &apart}) {
                // This quad goes in before the transform and the clip are set, so the batch is not
                // empty and the indices of the quads that follow cannot simply start from zero.
                batch->AddQuad(nullptr, {{1, 1}, {2, 2}}, {}, {});
                batch->SetTransform(transform);
                batch->SetClip(clip);
            }
            together.AddQuads(texture, Quads, {10, 20, 30, 40});
            for (const auto& [area, uv] : Quads) {
                // The corners run Min, (Min.x, Max.y), Max, (Max.x, Min.y), and the indices split
                // the quad along the diagonal from Min to Max. For the first quad they are (0.3,
                // 0.7), (0.3, 20.9), (10.1, 20.9) and (10.1, 0.7). Vertices are compared in order,
                // so AddQuads has to give them in this order too.
                const std::array<FlatVertex, 4> corners = {
                    {{area.Min, uv.Min, {10, 20, 30, 40}},
                     {{area.Min.x, area.Max.y}, {uv.Min.x, uv.Max.y}, {10, 20, 30, 40}},
                     {area.Max, uv.Max, {10, 20, 30, 40}},
                     {{area.Max.x, area.Min.y}, {uv.Max.x, uv.Min.y}, {10, 20, 30, 40}}}};
                apart.Add(texture, corners, std::array<std::uint32_t, 6>{0, 1, 2, 0, 2, 3});
            }
            EXPECT_TRUE(Same(together, apart)) << together.Vertices().size() << " against " << apart.Vertices().size();
        }
    }
}

TEST(FlatBatchTest, AllOfAnotherBatchIsAsThoughItHadBeenAddedHere) {
    const TextureRef first = Picture(), second = Picture();
    // Between them these change the transform, clip, texture and style and add covers. The last
    // paints nothing, so adding an empty batch must change nothing.
    const std::function<void(FlatBatch&)> paintings[] = {
        [&](FlatBatch& batch) {
            batch.SetTransform(Transforms()[1]);
            batch.AddQuads(first, Quads, {1, 2, 3, 4});
            batch.Cover({{0, 0}, {10, 10}});
        },
        [&](FlatBatch& batch) {
            batch.SetTransform(Transforms()[2]);
            batch.SetClip(Rect{{5, 1}, {35, 30}});
            batch.AddQuad(first, Quads[0].Area, Quads[0].Uv, {});
            batch.AddQuad(second, Quads[2].Area, Quads[2].Uv, {}, FlatStyle::DistanceField);
            batch.Cover({{0, 0}, {10, 10}});
        },
        [](FlatBatch&) {},
    };
    for (const bool depthTested : {true, false}) {
        FlatBatch here, kept;
        here.SetDepthTested(depthTested);
        here.AddQuad(first, {{0, 0}, {1, 1}}, {}, {});
        here.AddQuad(second, {{0, 0}, {1, 1}}, {}, {});
        // Both batches start with a quad of `first` and then one of `second`. The first painting
        // then goes back to `first` and the next begins with it again, so the joins meet both a
        // change of texture and the same texture twice.
        FlatBatch copied = here;
        for (const auto& paint : paintings) {
            // The one batch is reused for each painting, so it is emptied and given its depth
            // setting again before it is painted on.
            kept.Clear();
            kept.SetDepthTested(depthTested);
            paint(kept);
            copied.AddAll(kept);
            // This batch still has the transform and clip that the last painting set, so both are
            // put back for the next painting to start as it does on the cleared batch.
            here.SetTransform(Mat4(1));
            here.SetClip({});
            paint(here);
        }
        EXPECT_TRUE(Same(copied, here));
    }
}

}  // namespace
}  // namespace Branwick
