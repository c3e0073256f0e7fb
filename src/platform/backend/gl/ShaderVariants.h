#pragma once

#include "platform/backend/gl/GlProgram.h"
#include "platform/render/FlatBatch.h"

#include <map>
#include <string_view>
#include <utility>

namespace Branwick {

struct Surface;
struct ShadowPlan;

/// What a variant of a shader is built with: each feature is a macro that the shaders' sources test.
namespace ShaderFeatures {
enum Feature : unsigned {
    Lit = 1 << 0,
    Laid = 1 << 1,
    Ground = 1 << 2,
    Water = 1 << 3,
    Textured = 1 << 4,
    Blended = 1 << 5,
    Additive = 1 << 6,
    Shadowed = 1 << 7,
    Soft = 1 << 8,
    Greyscale = 1 << 9,
    DistanceField = 1 << 10,
    Placed = 1 << 11,
    Faceted = 1 << 12,
    Fetched = 1 << 13,
    InShade = 1 << 14,
};
}  // namespace ShaderFeatures

/// Where every variant finds its picture, its shadow map and the scenery's depth.
enum TextureUnit { MainUnit, ShadowUnit, DepthUnit };

/// What draws a surface of that look under those shadows.
unsigned FeaturesOf(const Surface& look, const ShadowPlan& shadows);
/// What draws a run of flat triangles.
unsigned FeaturesOf(const FlatBatch::Run& run);

/// Builds each variant of a shader the first time it is asked for, and keeps it while the context lives.
class ShaderVariants {
public:
    /// Whether a shader can read the colour and depth under it, as `Fetched` needs.
    static bool CanFetch();
    /// Makes the variant current.
    const GlProgram& Use(std::string_view source, unsigned features = 0);

private:
    std::map<std::pair<const char*, unsigned>, GlProgram> _programs;
};

}  // namespace Branwick
