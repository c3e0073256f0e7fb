/*
 * Chooses, builds and keeps the variants of the shaders. The FeaturesOf overloads turn a look or a
 * flat run into a set of bits, to which a caller can add those they never set, such as Placed or
 * Fetched. Use turns the bits into macros in front of the source, compiles the result once per
 * source and set, and leaves it current.
 */
#include "platform/backend/gl/ShaderVariants.h"

#include "platform/backend/gl/Shaders.h"
#include "platform/render/pipeline/DrawList.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Branwick {
namespace {

using namespace ShaderFeatures;

// Indexed by bit number, so the order must follow the Feature enum: Placed is 1 << 11 and entry 11
// is PLACED. A new feature needs its name at the same place here.
constexpr std::array FeatureMacros = {"LIT",      "LAID",     "GROUND",  "WATER",     "TEXTURED",       "BLENDED",
                                      "ADDITIVE", "SHADOWED", "SOFT",    "GREYSCALE", "DISTANCE_FIELD", "PLACED",
                                      "FACETED",  "FETCHED",  "IN_SHADE"};
/// What a shader needs to read the colour and depth under it.
constexpr std::array FetchExtensions = {"GL_EXT_shader_framebuffer_fetch",
                                        "GL_ARM_shader_framebuffer_fetch_depth_stencil"};

bool HasExtensions(std::span<const char* const> names) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    std::vector<std::string_view> known;
    for (GLint i = 0; i < count; ++i)
        if (const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i))))
            known.emplace_back(name);
    return std::ranges::all_of(names,
                               [&](std::string_view name) { return std::ranges::find(known, name) != known.end(); });
}

}  // namespace

// A lit, textured, additive surface under soft shadows gets 1 + 16 + 32 + 64 + 128 + 256 = 497.
// Soft comes only with Shadowed, and Additive only with Blended.
unsigned FeaturesOf(const Surface& look, const ShadowPlan& shadows) {
    unsigned features = 0;
    if (look.Shade != Shading::Unlit)
        features |= Lit | (shadows.MapSize == 0 || look.AlwaysOnTop ? 0 : Shadowed | (shadows.Soft ? +Soft : 0));
    if (look.Shade == Shading::Laid)
        features |= Laid;
    // Water ignores a main texture, and ground without one gets neither Ground nor Textured.
    if (look.Shade == Shading::Water)
        features |= Water;
    else if (look.MainTexture)
        features |= look.Shade == Shading::Ground ? Ground : Textured;
    if (look.Blend != Blending::Opaque)
        features |= Blended | (look.Blend == Blending::Additive ? +Additive : 0);
    return features;
}

unsigned FeaturesOf(const FlatBatch::Run& run) {
    const unsigned colours = run.Style == FlatStyle::Greyscale ? +Greyscale : 0;
    if (!run.Picture)
        return colours;
    return colours | (run.Style == FlatStyle::DistanceField ? DistanceField : Textured);
}

bool ShaderVariants::CanFetch() {
    return HasExtensions(FetchExtensions);
}

// The key holds the source's address, not its text, so a source must stay in place unchanged as
// long as the variants do, as the constants in Shaders do.
const GlProgram& ShaderVariants::Use(std::string_view source, unsigned features) {
    const std::pair key(source.data(), features);
    if (const auto known = _programs.find(key); known != _programs.end()) {
        known->second.Use();
        return known->second;
    }

    std::string defines;
    if (features & Fetched)
        for (const char* extension : FetchExtensions)
            defines += std::string("#extension ") + extension + " : require\n";
    for (std::size_t bit = 0; bit < FeatureMacros.size(); ++bit)
        if (features & (1u << bit))
            defines += std::string("#define ") + FeatureMacros[bit] + "\n";
    // Map nodes do not move, so the reference returned outlasts later additions. If the build
    // throws, nothing is added and the next call tries again.
    const GlProgram& program =
        _programs.try_emplace(key, defines, std::string(Shaders::Common).append(source)).first->second;
    program.Use();
    // Sampler units are part of a program's state, so setting them once after the build is enough.
    program.Set("uTexture", MainUnit);
    program.Set("uShadowMap", ShadowUnit);
    program.Set("uSceneryDepth", DepthUnit);
    return program;
}

}  // namespace Branwick
