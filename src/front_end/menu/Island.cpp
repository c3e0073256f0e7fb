/*
 * Builds the meshes of the menu's island and its ring of track from formulas. ShoreAt gives the
 * outline's radius at an angle, a wavy circle with a cove bitten out of it, and both Ground and
 * IsInland read it, so a test for dry land agrees with the mesh. The cove cuts inside the track's
 * circle, and Track bridges that gap with a viaduct. Places on the ring are given as distances,
 * which TrackPoint turns into points.
 */
#include "front_end/menu/Island.h"

#include "platform/core/Random.h"

namespace Branwick::inline Menu::Island {
namespace {

constexpr float TrackRadius = 6.7f;
constexpr float ShoreRadius = 8.7f;
constexpr float CoveAngle = -58, CoveWidth = 19, CoveDepth = 5.2f;
constexpr int ShoreSteps = 72;
constexpr int Sleepers = 108;

Vec3 Towards(float degrees) {
    return {std::cos(glm::radians(degrees)), 0, std::sin(glm::radians(degrees))};
}

float CoveShare(float degrees) {
    // The difference is wrapped to between -180 and 180, so 302 degrees counts as the cove's
    // middle just as -58 does. The share is 1 there, about 0.37 at 19 degrees off and 0.0003 at
    // 38.
    const float away = (Repeat(degrees - CoveAngle + 180, 360) - 180) / CoveWidth;
    return std::exp(-std::pow(std::abs(away), 3.f));
}

float ShoreAt(float degrees) {
    const float angle = glm::radians(degrees);
    // Whole multiples of the angle make the outline close after 360 degrees. The radius is about
    // 3.9 in the middle of the cove and at least 8.2 well away from it, against 6.7 for the track.
    return ShoreRadius + 0.32f * std::sin(5 * angle + 1) + 0.18f * std::sin(11 * angle) -
           CoveDepth * CoveShare(degrees);
}

/// A line round the island, and the colour of the strip inside it.
struct Contour {
    /// A share of the shore's radius, and a distance beyond that.
    float Share, Beyond;
    float Height;
    std::uint32_t Tint;
    /// How much its facets' shades differ.
    float Mottle;
};

// Ordered from the centre outwards, since Ground joins each contour to the one before it. The
// first is the centre point, and its tint is not read.
constexpr Contour Contours[]{
    {0, 0, 0, 0, 0},
    {0.35f, 0, 0, 0x93c862, 0.02f},
    {0.7f, 0, 0, 0x93c862, 0.025f},
    {1, 0, 0, 0x8fc45e, 0.03f},
    {1, 0.1f, -0.18f, 0x78b050, 0.04f},
    {1, 0.3f, -0.92f, 0xb58f66, 0.09f},
    {1, 0.85f, SeaLevel, 0xefdca4, 0.02f},
    {1, 0.98f, SeaLevel, 0xf4fbfb, 0},
    {1, 1.7f, SeaLevel, 0x95d8ea, 0},
    {1, 2.9f, SeaLevel, 0x79c7e6, 0},
};

/// A strip of the ring between two distances along it, with its top and both sides.
void AddRun(Mesh& mesh, float from, float to, float offset, float width, float bottom, float top, Color color) {
    // Scaling a point of the ring moves it along its radius, so offset and width stay in world
    // units: offset 0 and width 1.2 put the edges at 6.1 and 7.3.
    const auto at = [&](float distance, float side, float height) {
        return TrackPoint(distance) * (1 + (offset + side * width / 2) / TrackRadius) + Axis::Up * height;
    };
    mesh.AddQuad(at(from, -1, top), at(to, -1, top), at(to, 1, top), at(from, 1, top), color);
    mesh.AddQuad(at(from, 1, top), at(to, 1, top), at(to, 1, bottom), at(from, 1, bottom), color);
    mesh.AddQuad(at(to, -1, top), at(from, -1, top), at(from, -1, bottom), at(to, -1, bottom), color);
}

/// One slice of the viaduct: its underside rises and falls in arches.
void AddViaduct(Mesh& mesh, float from, float to, int slice) {
    // Ten slices make one arch, and the first two reach down to the sea as its pier.
    constexpr float Underside[]{SeaLevel, SeaLevel, -0.55f, -0.34f, -0.24f, -0.2f, -0.2f, -0.24f, -0.34f, -0.55f};
    AddRun(mesh, from, to, 0, 1.2f, Underside[slice % std::size(Underside)], 0.01f, Color::Hex(0xd9cfbd));
    for (const float side : {-0.58f, 0.58f})
        AddRun(mesh, from, to, side, 0.1f, 0, 0.17f, Color::Hex(0xc4674a));
}

}

bool IsInland(const Vec3& point, float margin) {
    // The length includes the height, so the point should lie at height 0.
    return glm::length(point) + margin < ShoreAt(glm::degrees(std::atan2(point.z, point.x)));
}

float DistanceToTrack(const Vec3& point) {
    return std::abs(glm::length(point) - TrackRadius);
}

float TrackLength() {
    return 2 * Pi * TrackRadius;
}

Vec3 TrackPoint(float distance) {
    return Towards(-TrackHeading(distance)) * TrackRadius;
}

float TrackHeading(float distance) {
    // Distance over radius is the angle in radians: 10.52 along the ring is 90 degrees, a heading
    // of -90. The heading does not wrap after a lap, while TrackPoint repeats.
    return -glm::degrees(distance / TrackRadius);
}

MeshRef Ground() {
    auto mesh = std::make_shared<Mesh>();
    RandomSource random(1);
    const auto corner = [](const Contour& contour, int step) {
        const float angle = 360.f * step / ShoreSteps;
        // The sea's outer bands pass the cove by.
        const float filled = CoveDepth * CoveShare(angle) * InverseLerp(1, 3.4f, contour.Beyond);
        const float beyond = contour.Beyond * (1 - 0.4f * CoveShare(angle));
        return Towards(angle) * (ShoreAt(angle) * contour.Share + beyond + filled) + Axis::Up * contour.Height;
    };
    for (size_t i = 1; i < std::size(Contours); ++i) {
        const Contour &inner = Contours[i - 1], &outer = Contours[i];
        for (int step = 0; step < ShoreSteps; ++step) {
            // One value is drawn per facet, so another draw or contour shifts the shades of the
            // facets after it.
            const Color tint = Color::Hex(outer.Tint) * (1 - outer.Mottle * random.Value());
            mesh->AddQuad(corner(inner, step), corner(inner, step + 1), corner(outer, step + 1), corner(outer, step),
                          tint.WithAlpha(1));
        }
    }
    return mesh;
}

MeshRef Track() {
    constexpr float Gauge = 0.14f * TrainScale;
    constexpr int SlicesPerSleeper = 2;
    auto mesh = std::make_shared<Mesh>();
    const float pitch = TrackLength() / Sleepers;
    for (int i = 0; i < Sleepers; ++i) {
        const float from = pitch * i, to = from + pitch;
        // The layers stack: the bed ends at 0.04, the sleepers stand on it up to 0.075, and the
        // rails rise from it to RailHead, above the sleepers.
        AddRun(*mesh, from, to, 0, 1, 0, 0.04f, Color::Hex(0xc4b69c));
        AddRun(*mesh, from, from + pitch * 0.45f, 0, 0.76f, 0.04f, 0.075f, Color::Hex(0x7d5a3a));
        for (const float rail : {-Gauge, Gauge})
            AddRun(*mesh, from, to, rail, 0.06f, 0.04f, RailHead, Color::Hex(0x8794a3));
    }
    // A slice is built where the shore reaches less than 1 beyond the track's centre line, which
    // covers the parapets' outer edge at 0.63. The 216 slices do not divide into whole arches, but
    // the ring's seam at angle 0 is inland, so the broken arch is not built.
    for (int i = 0; i < Sleepers * SlicesPerSleeper; ++i)
        if (const float from = pitch * i / SlicesPerSleeper; !IsInland(TrackPoint(from), 1))
            AddViaduct(*mesh, from, from + pitch / SlicesPerSleeper, i);
    return mesh;
}

}
