/*
 * The GLSL sources of the renderer, each holding a vertex and a fragment stage and compiled with
 * Common in front. ShadowCaster fills the depth maps that Sunlight looks up. Surface draws lit
 * geometry and can leave the share of sunlight in alpha, from which MoverShadows later takes the
 * sun away where something moving blocks it. The other passes darken creases, sum up a shadow map
 * in tiles, copy an image and draw flat triangles. Macros from the feature bits switch parts on,
 * so a change has to hold for each combination in use.
 */
#include "platform/backend/gl/Shaders.h"

namespace Branwick::Shaders {

// Sunlight caps the depth just below 1, so that points past the map's far end still compare as
// nearer than an empty texel at 1. The soft form averages four taps on a turned square, so light
// falls in steps finer than one look-up gives. DistanceAt solves ndc = (x * d + y) / (z * d + w)
// for d: with terms (1, -2, 1, 0), depth 0.5 gives ndc 0 and distance 2. Placed multiplies by a
// matrix sent as three rows, and its attributes start at location 4 because the mesh's own take 0
// to 3.
const std::string_view Common = R"(
#ifdef FRAGMENT
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;
uniform sampler2D uSceneryDepth;
// The projection's four terms that turn a depth back into a distance.
uniform vec4 uDepthTerms;

// 1 in the sun, 0 in shadow. The map's outermost texels are left empty, so all beyond it is sunny.
float Sunlight(vec3 p) {
    p.z = min(p.z, 0.9999);
#ifdef SOFT
    // No tap lies more than a texel off p either way, which sorting the scenery by its sunlight counts on.
    vec2 a = vec2(0.9, 0.35) * uShadowTexel;
    vec2 b = vec2(-a.y, a.x);
    return 0.25 * (texture(uShadowMap, vec3(p.xy + a, p.z)) + texture(uShadowMap, vec3(p.xy - a, p.z)) +
                   texture(uShadowMap, vec3(p.xy + b, p.z)) + texture(uShadowMap, vec3(p.xy - b, p.z)));
#else
    return texture(uShadowMap, p);
#endif
}

float DistanceAt(float depth) {
    float z = depth * 2.0 - 1.0;
    return (uDepthTerms.y - z * uDepthTerms.w) / (z * uDepthTerms.z - uDepthTerms.x);
}
#endif
#ifdef VERTEX
// A pass over the whole image draws one triangle round it, given in clip space.
#define WHOLE_IMAGE_PASS                         \
    layout(location = 0) in vec2 aPosition;      \
    void main() {                                \
        gl_Position = vec4(aPosition, 0.0, 1.0); \
    }
#endif
#if defined(VERTEX) && defined(PLACED)
// Each instance of a kept mesh brings its own place, the turn of its normals and its tint.
layout(location = 4) in vec4 aPlaceX;
layout(location = 5) in vec4 aPlaceY;
layout(location = 6) in vec4 aPlaceZ;
layout(location = 7) in vec3 aTurnX;
layout(location = 8) in vec3 aTurnY;
layout(location = 9) in vec3 aTurnZ;
layout(location = 10) in vec4 aTint;

vec3 Placed(vec3 p) {
    vec4 q = vec4(p, 1.0);
    return vec3(dot(aPlaceX, q), dot(aPlaceY, q), dot(aPlaceZ, q));
}
#endif
)";

// In LAID, aUv.w is the starting time, negative once settled, and aUv.z a delay; halfway down,
// fall is 0.5 and the lift 0.1125. Alpha stays 0 until the fall begins, and the fragment stage
// discards that. A ground colour of 0.8 shows its tile unchanged, since 0.8 * 1.25 is 1. vShadow
// is never flat, so shadows cross faceted triangles smoothly. BLENDED multiplies the colour by its
// alpha before the texture, which must therefore be premultiplied itself. Opaque surfaces write
// sunlight to alpha when uSunInAlpha is 1, and MoverShadows depends on that value.
const std::string_view Surface = R"(
uniform sampler2D uTexture;
uniform float uTime;

// Faceted surfaces have the same colour and light all over each triangle.
#ifdef FACETED
#define FACET flat
#else
#define FACET
#endif
FACET VARYING vec4 vColor;
#ifdef LIT
// The light from the sky, and in alpha how squarely the sun strikes.
FACET VARYING vec4 vLight;
#endif
#ifdef SHADOWED
VARYING vec3 vShadow;
#endif
#if defined(TEXTURED) || defined(GROUND) || defined(WATER)
VARYING vec2 vUv;
#endif

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aUv;
uniform mat4 uToClip;
uniform mat4 uToShadow;
uniform vec3 uOrigin;
uniform vec3 uToSun;
uniform vec3 uSky;
uniform vec3 uGround;
uniform float uShadowLift;
uniform float uLayingTime;

void main() {
#ifdef PLACED
    vec3 position = Placed(aPosition);
    vec3 normal = normalize(mat3(aTurnX, aTurnY, aTurnZ) * aNormal);
    vColor = aColor * aTint;
#else
    vec3 position = aPosition;
    vec3 normal = aNormal;
    vColor = aColor;
#endif
#ifdef LAID
    float fall = aUv.w < 0.0 ? 0.0 : 1.0 - clamp((uTime - aUv.w - aUv.z) / uLayingTime, 0.0, 1.0);
    position.y += 0.45 * fall * fall;
    vColor.a = fall < 1.0 ? 1.0 : 0.0;
#endif
    gl_Position = uToClip * vec4(position, 1.0);

#if defined(GROUND)
    // The gain lets a facet be lighter than its tile.
    vColor.rgb *= 1.25 * textureLod(uTexture, aUv.xy, 0.0).rgb;
    vUv = aUv.zw;
#elif defined(WATER)
    vUv = (position + uOrigin).xz;
#elif defined(TEXTURED)
    vUv = aUv.xy;
#endif
#ifdef LIT
    // A little fill light from the side keeps the walls that face away from the sun apart.
    float fill = 1.0 + 0.12 * (normal.x * -uToSun.z + normal.z * uToSun.x);
    vLight = vec4(mix(uGround, uSky, normal.y * 0.5 + 0.5) * fill, max(dot(normal, uToSun), 0.0));
#endif
#ifdef SHADOWED
    vShadow = (uToShadow * vec4(position + normal * uShadowLift, 1.0)).xyz;
#endif
}
#else
uniform vec3 uSun;
// 1 when alpha is to carry the sunlight, for the shadows of movers; 0 when it is to be plain coverage.
uniform float uSunInAlpha;

#ifdef GROUND
float Grid() {
    vec2 pixel = fwidth(vUv);
    vec2 line = 1.0 - min(abs(fract(vUv + 0.5) - 0.5) / (pixel * 0.8 + 0.006), 1.0);
    float nearness = clamp(1.25 - 12.0 * pixel.x, 0.25, 1.0);
    return 1.0 - 0.07 * max(line.x, line.y) * nearness * vColor.a;
}
#endif

#ifdef WATER
// A smooth wave of period 1 between -1 and 1, cheaper than a sine.
vec4 Wave(vec4 x) {
    vec4 ramp = abs(fract(x) * 2.0 - 1.0);
    return ramp * ramp * (6.0 - 4.0 * ramp) - 1.0;
}

vec4 Water(vec4 tint) {
#ifdef FETCHED
    float under = gl_LastFragDepthARM;
#else
    float under = texelFetch(uSceneryDepth, ivec2(gl_FragCoord.xy), 0).r;
#endif
    float depth = DistanceAt(under) - DistanceAt(gl_FragCoord.z);
    vec4 swell = Wave(vUv.x * vec4(0.23, -0.11, 0.41, 0.07) + vUv.y * vec4(0.09, 0.29, -0.33, 0.13) +
                      uTime * vec4(0.07, 0.09, -0.11, 0.04));
    vec4 ripple = Wave(vUv.x * vec4(-1.1, -0.6, 0.5, 0.0) + vUv.y * vec4(1.3, 1.0, 0.4, 0.0) + swell * 0.4 +
                       uTime * vec4(0.22, -0.15, 0.1, 0.0));
    float deep = smoothstep(0.0, 0.9, depth);
    vec3 color = mix(tint.rgb * vec3(1.05, 1.32, 1.22) + 0.08, tint.rgb * vec3(0.8, 0.98, 1.1), deep);
    color *= 1.0 + 0.012 * (swell.x + swell.y + swell.z);
    float glint = smoothstep(2.2, 2.7, ripple.x + ripple.y + ripple.z + 0.3 * swell.w) * 0.22;
    float foam = (1.0 - smoothstep(0.05, 0.12, depth + 0.02 * (swell.z + ripple.z))) * 0.7;
    return vec4(mix(color, vec3(0.97), max(glint, foam)), tint.a * max(mix(0.68, 0.95, deep), foam * 1.2));
}
#endif

void main() {
    vec4 color = vColor;
#ifdef LAID
    if (color.a < 0.999)
        discard;
#endif
#ifdef GROUND
    color.rgb *= Grid();
#endif
#ifdef WATER
    color = Water(color);
#endif
#ifdef BLENDED
    color.rgb *= color.a;
#endif
#ifdef TEXTURED
    color *= texture(uTexture, vUv);
#endif

    float sun = 0.0;
#if defined(LIT) && !defined(IN_SHADE)
    sun = vLight.a;
#ifdef SHADOWED
    sun *= Sunlight(vShadow);
#endif
#endif
#ifdef LIT
    color.rgb *= vLight.rgb + uSun * sun;
#endif

#if defined(ADDITIVE)
    color.a = 0.0;
#elif !defined(BLENDED)
    color.a = mix(1.0, sun, uSunInAlpha);
#endif
    oColor = color;
}
#endif
)";

// Only depth comes out of this pass, so the fragment stage is empty. The clamp works on z before
// the division by w, so -0.999 is the near end only while uToClip leaves w at 1, as a parallel
// projection does. A corner at z = -1.7 moves to -0.999 and keeps its x and y, so it still shades
// the same texels.
const std::string_view ShadowCaster = R"(
#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
uniform mat4 uToClip;

void main() {
#ifdef PLACED
    gl_Position = uToClip * vec4(Placed(aPosition), 1.0);
#else
    gl_Position = uToClip * vec4(aPosition, 1.0);
#endif
    // What stands between the sun and the map is flattened onto it rather than cut off.
    gl_Position.z = max(gl_Position.z, -0.999);
}
#else
void main() {}
#endif
)";

// Rebuilds each pixel's place from its depth, then scales the picture by the light left over the
// light it was drawn with. With sky 0.4, sun 0.6 and alpha 1, a blocked pixel keeps 0.4 of its
// colour; with alpha 0 it keeps practically all, so scenery already in shade is not darkened
// twice. The 0.0001 prevents a division by zero. Alpha leaves as 1, so a second run over the same
// pixels would take them for fully sunlit.
const std::string_view MoverShadows = R"(
VARYING vec2 vClip;

#ifdef VERTEX
layout(location = 0) in vec2 aPosition;

void main() {
    vClip = aPosition;
    gl_Position = vec4(aPosition, 0.0, 1.0);
}
#else
uniform sampler2D uTexture;
uniform mat4 uClipToShadow;
uniform vec3 uSun;
uniform vec3 uSky;

void main() {
#ifdef FETCHED
    // The image holds the scenery's picture here, and reading it is cheaper than a look-up.
    vec4 scenery = oColor;
    float depth = gl_LastFragDepthARM;
#else
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    vec4 scenery = texelFetch(uTexture, pixel, 0);
    float depth = texelFetch(uSceneryDepth, pixel, 0).r;
#endif
    vec4 p = uClipToShadow * vec4(vClip, depth * 2.0 - 1.0, 1.0);
    vec3 sun = uSun * scenery.a;
    oColor = vec4(scenery.rgb * (uSky + sun * Sunlight(p.xyz / p.w)) / (uSky + sun + 0.0001), 1.0);
}
#endif
)";

const std::string_view Obscurance = R"(
VARYING vec2 vUv;

#ifdef VERTEX
layout(location = 0) in vec2 aPosition;

void main() {
    vUv = aPosition * 0.5 + 0.5;
    gl_Position = vec4(aPosition, 0.0, 1.0);
}
#else
// The size on screen of one world unit at distance 1.
uniform vec2 uUnitSize;
uniform int uRound;

const float Reach = 0.3;
const float Strength = 0.48;
const int Pairs = 8;

// Opposite samples on a plane average to its middle, so only creases darken. Four patterns take turns among
// neighbouring pixels and from round to round, so that shrinking or refining the picture averages them.
void main() {
    float here = DistanceAt(texture(uSceneryDepth, vUv).r);
    vec2 radius = Reach * uUnitSize / (here * uDepthTerms.z + uDepthTerms.w);
    ivec2 pixel = ivec2(gl_FragCoord.xy) & 1;
    float pattern = float((pixel.x + 2 * pixel.y + uRound) & 3);
    vec2 direction = vec2(cos(pattern * 0.785), sin(pattern * 0.785));
    float shade = 0.0;
    for (int i = 0; i < Pairs; ++i) {
        float share = (float(i) + 1.0 + pattern * 0.25) / (float(Pairs) + 0.75);
        vec2 offset = direction * radius * share;
        float a = here - DistanceAt(texture(uSceneryDepth, vUv + offset).r);
        float b = here - DistanceAt(texture(uSceneryDepth, vUv - offset).r);
        float near = 1.0 - smoothstep(Reach, 3.5 * Reach, max(abs(a), abs(b)));
        shade += clamp((a + b - 0.02) / (2.0 * Reach * share), 0.0, 1.0) * near;
        direction = mat2(-0.737, 0.675, -0.675, -0.737) * direction;
    }
    oColor = vec4(1.0 - Strength * shade / float(Pairs) * vec3(1.0, 0.95, 0.8), 1.0);
}
#endif
)";

// Each output pixel covers a square of uTileSide texels, with its nearest depth in red and green
// and its farthest in blue and alpha. Depth 0.25 rounds to step 16384, which is bytes 64 and 0.
// Clamping to the last texel repeats the edge in a partial tile, which changes neither extreme.
// The map must be bound without depth comparison, as a plain sampler's result is otherwise
// undefined. Alpha is data here, so blending would spoil it.
const std::string_view ShadowTiles = R"(
#ifdef VERTEX
WHOLE_IMAGE_PASS
#else
uniform sampler2D uTexture;
uniform int uMapSide;
uniform int uTileSide;

// The depth in steps of a 16-bit map, high byte first.
vec2 Bytes(float depth) {
    uint steps = uint(round(depth * 65535.0));
    return vec2(float(steps >> 8u), float(steps & 255u)) / 255.0;
}

void main() {
    ivec2 first = ivec2(gl_FragCoord.xy) * uTileSide;
    float nearest = 1.0;
    float farthest = 0.0;
    for (int y = 0; y < uTileSide; ++y) {
        for (int x = 0; x < uTileSide; ++x) {
            float depth = texelFetch(uTexture, min(first + ivec2(x, y), ivec2(uMapSide - 1)), 0).r;
            nearest = min(nearest, depth);
            farthest = max(farthest, depth);
        }
    }
    oColor = vec4(Bytes(nearest), Bytes(farthest));
}
#endif
)";

// Pixel (x, y) takes texel (x, y) with no scaling or filtering, so the source must be at least as
// large as the area drawn; a fetch outside it is undefined.
const std::string_view Copy = R"(
#ifdef VERTEX
WHOLE_IMAGE_PASS
#else
uniform sampler2D uTexture;

void main() {
    oColor = texelFetch(uTexture, ivec2(gl_FragCoord.xy), 0);
}
#endif
)";

// Colours are premultiplied in the vertex stage, and scaling all four channels by coverage keeps
// them so. A distance field has its outline at alpha 0.5; dividing by the change per pixel gives
// the distance in pixels, so the edge is about one pixel wide at any scale. Alpha 0.48 changing by
// 0.1 per pixel gives -0.2 + 0.5 = 0.3 coverage. Greyscale leaves alpha alone.
const std::string_view Flat = R"(
VARYING vec2 vUv;
VARYING vec4 vColor;

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uToClip;

void main() {
    vUv = aUv;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    gl_Position = uToClip * vec4(aPosition, 1.0);
}
#else
uniform sampler2D uTexture;

void main() {
    vec4 color = vColor;
#if defined(DISTANCE_FIELD)
    float inside = texture(uTexture, vUv).a - 0.5;
    color *= clamp(inside / max(length(vec2(dFdx(inside), dFdy(inside))), 0.0001) + 0.5, 0.0, 1.0);
#elif defined(TEXTURED)
    color *= texture(uTexture, vUv);
#endif
#ifdef GREYSCALE
    color.rgb = vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114)));
#endif
    oColor = color;
}
#endif
)";

}  // namespace Branwick::Shaders
