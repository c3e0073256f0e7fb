// How batches of surfaces are drawn: the program for a look, and the scenery, handed to the rasteriser in shares and
// drawn by the sunlight that its shadow map shows on each triangle.
#include "platform/backend/gl/GlDevice.h"

#include "platform/backend/gl/HeldBatch.h"
#include "platform/backend/gl/Shaders.h"
#include "platform/backend/gl/ViewMatrices.h"

#include <algorithm>
#include <array>
#include <span>

namespace Branwick {
namespace {

using namespace ShaderFeatures;
using namespace ViewMatrices;

/// Refining the scenery shifts its shadows too, which softens them for free.
constexpr float ShadowJitterTexels = 2.2f;
/// Soft shadows are looked up at four places no more than this many texels either way off the one of a hard shadow.
constexpr float SoftShadowReach = 1.0f;
/// Sorting this many triangles by their sunlight takes one core of a slow machine a millisecond or two, more when they
/// are large. After the scenery's shadows change, each frame sorts no more than this, so that the time is spread over
/// the frames that follow, but always at least one batch, however large.
constexpr std::size_t SortedAFrame = 8000;
/// After these shares of its triangles, the scenery sent so far is handed to the rasteriser: its threads start on it
/// while the rest is still being sent, and have more ready whenever they are done. Each share costs them a pass over
/// the image's tiles, so there are few.
constexpr std::array SceneryShares = {0.05f, 0.2f, 0.4f, 0.7f};

}  // namespace

const GlProgram& GlDevice::UseSurface(const DrawList& list, const Surface& look, unsigned features, bool sunInAlpha,
                                      SunClass sunlight) {
    // Water finds how deep it is from the depth under it, which is the image's own while it holds the scenery.
    if (look.Shade == Shading::Water && _sceneryInImage)
        features |= Fetched;
    features |= FeaturesOf(look, list.Shadows);
    // What the map tells of the sunlight needs no look-up.
    if (sunlight != SunClass::Mixed)
        features = (features & ~(Shadowed | Soft)) | (sunlight == SunClass::Shaded ? +InShade : 0);
    const GlProgram& program = _shaders.Use(Shaders::Surface, features);
    SetViewUniforms(program, list);
    program.Set("uSunInAlpha", sunInAlpha ? 1.0f : 0.0f);
    if (look.Shade == Shading::Water)
        program.Set("uTime", list.WaterTime);
    Switch(GL_BLEND, look.Blend != Blending::Opaque);
    glDepthMask(look.Blend == Blending::Opaque);
    Switch(GL_CULL_FACE, !look.DoubleSided);
    if (look.MainTexture)
        BindTexture(*look.MainTexture);
    return program;
}

void GlDevice::SetOrigin(const GlProgram& program, const DrawList& list, const Vec3& origin) {
    program.Set("uOrigin", origin);
    program.Set("uToClip", Shift(_jitter * 2.0f / Vec2(list.Width, list.Height)) * ToClip(list, origin));
    program.Set("uToShadow", Shift(_jitter * ShadowJitterTexels * TexelOf(list.Shadows)) * ToShadowMap(list, origin));
}

void GlDevice::DrawSurfaces(const DrawList& list, std::span<const Batch* const> batches, bool asScenery) {
    glEnable(GL_DEPTH_TEST);
    const GlProgram* program = nullptr;
    const Surface* look = nullptr;
    unsigned faceting = 0;
    SunClass lighting = SunClass::Mixed;
    const bool inRuns = asScenery && list.SceneryRunEnds.size() == batches.size();
    const auto runsOf = [&](std::size_t i) {
        return inRuns ? std::span(list.SceneryRuns.begin() + (i == 0 ? 0 : list.SceneryRunEnds[i - 1]),
                                  list.SceneryRuns.begin() + list.SceneryRunEnds[i])
                      : std::span<const IndexRun>();
    };
    // The scenery is drawn anew in every frame while the camera moves, and handed to the rasteriser in shares.
    std::size_t total = 0;
    if (asScenery) {
        for (std::size_t i = 0; i < batches.size(); ++i) {
            total += inRuns ? 0 : batches[i]->Indices.size();
            for (const IndexRun& run : runsOf(i))
                total += run.Count;
        }
    }
    std::size_t sent = 0, share = 0;
    const auto shareDone = [&] {
        return share < SceneryShares.size() &&
               sent >= static_cast<std::size_t>(SceneryShares[share] * static_cast<float>(total));
    };

    for (std::size_t i = 0; i < batches.size(); ++i) {
        const Batch& batch = *batches[i];
        const IndexRun whole{0, static_cast<std::uint32_t>(batch.Indices.size())};
        const std::span<const IndexRun> runs = inRuns ? runsOf(i) : std::span(&whole, 1);
        if (runs.empty())
            continue;
        // The scenery is drawn often enough, while the camera moves, to spare interpolating what is even.
        const unsigned faceted = asScenery && IsFaceted(batch) ? +Faceted : 0;
        const SunOrder* order = asScenery ? SunOrderFor(list, batch) : nullptr;
        // The classes always in one order, so that where two of a batch's triangles meet at one depth, the same one
        // shows from frame to frame.
        for (std::size_t c = 0; c < (order ? SunClasses.size() : 1); ++c) {
            const SunClass sunlight = order ? SunClasses[c] : SunClass::Mixed;
            const auto partOf = [&](const IndexRun& run) { return order ? order->Part(sunlight, run) : run; };
            if (std::ranges::all_of(runs, [&](const IndexRun& run) { return partOf(run).Count == 0; }))
                continue;
            if (!look || *look != batch.Look || faceting != faceted || lighting != sunlight) {
                look = &batch.Look;
                faceting = faceted;
                lighting = sunlight;
                program = &UseSurface(list, *look, faceted, asScenery && !list.IsPicture, sunlight);
                // The ground comes after what stands on it, and must lose to it where the two meet at one depth, as
                // the edges of the track's bed do, just as when it came first.
                glDepthFunc(asScenery && look->Shade == Shading::Ground ? GL_LESS : GL_LEQUAL);
            }
            SetOrigin(*program, list, batch.Origin);
            const GlGeometry& geometry = order ? SunOrderedGeometryOf(batch) : GeometryOf(batch);
            for (const IndexRun& run : runs) {
                const IndexRun part = partOf(run);
                if (part.Count == 0)
                    continue;
                DrawIndices(geometry, part.First, part.Count);
                sent += part.Count;
                if (sunlight != SunClass::Mixed)
                    _statistics->SunKnown += static_cast<int>(part.Count / 3);
            }
        }
        if (asScenery && shareDone() && i + 1 < batches.size()) {
            glFlush();
            while (shareDone())
                ++share;
        }
    }
    glDepthFunc(GL_LEQUAL);
}

const SunOrder* GlDevice::SunOrderFor(const DrawList& list, const Batch& batch) {
    // Refining shifts the shadows' look-ups further than the triangles were sorted for.
    if (!_shadowKey || _jitter != Vec2(0) || !(FeaturesOf(batch.Look, list.Shadows) & Shadowed))
        return nullptr;
    const float reach = list.Shadows.Soft ? SoftShadowReach : 0;
    if (const SunOrder* known = SunOrderOf(batch, *_shadowKey, reach))
        return known;
    // A batch larger than a frame's share is sorted alone.
    const std::size_t triangles = batch.Indices.size() / 3;
    if (!_shadowDepths || (_sortedInFrame > 0 && _sortedInFrame + triangles > SortedAFrame))
        return nullptr;
    _sortedInFrame += triangles;
    const ShadowLookUp lookUp{ToShadowMap(list, batch.Origin), _shadowDepths->MapSide(), list.Lights.ToSun,
                              ShadowLift(list.Shadows), reach};
    return &SendInSunOrder(batch, *_shadowKey, lookUp, *_shadowDepths);
}

}  // namespace Branwick
