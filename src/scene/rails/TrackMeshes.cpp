#include "scene/rails/TrackMeshes.h"

#include "scene/rails/TrackLooks.h"
#include "utility/splines/BSpline3.h"

#include <array>

namespace Branwick::inline Client::TrackMeshes {
namespace {

using TrackLooks::ArrowPaint;
using TrackLooks::Paint;

// Heights are above the top of the ballast, and agree with the track that bridges carry.
constexpr float HalfGauge = 0.14f;
constexpr float RailHalfWidth = 0.02f;
constexpr float RailHead = 0.045f;
constexpr float SleeperTop = 0.018f;
constexpr float SleepersPerUnit = 4;
constexpr Vec2 SleeperHalfSize{0.22f, 0.055f};
constexpr Vec2 BallastShoulder{0.25f, 0};
constexpr Vec2 BallastFoot{0.31f, -0.04f};
constexpr float WireHeight = 0.54f;
constexpr float ArrowHeight = 0.06f;
constexpr float ControlPointReach = 0.3f;

/// Builds a model upright along one shape's curve. Places on it are given as a share of the way, and as an offset
/// (to the right, up, ahead) from there.
class Sweeper {
public:
    explicit Sweeper(TrackShape shape)
        : _segments(shape == TrackShape::Straight || shape == TrackShape::Diagonal ? 2 : 5) {
        const Vec3 entry(1, 0, shape == TrackShape::Diagonal ? 1 : 0);
        const Vec3 exit(-1, 0, shape == TrackShape::Straight ? 0 : shape == TrackShape::TurnRight ? 1 : -1);
        _curve = {entry * 0.5f, entry * (0.5f - ControlPointReach), exit * (0.5f - ControlPointReach), exit * 0.5f};
    }

    float Length() const { return _curve.Length(); }

    /// A band between two points of the cross-section, facing up when they run from left to right.
    void Band(const Vec2& left, const Vec2& right, const Vec2& uv, const Vec2& span = {0, 1}) {
        for (int i = 0; i < _segments; ++i) {
            const float from = Lerp(span.x, span.y, static_cast<float>(i) / static_cast<float>(_segments));
            const float to = Lerp(span.x, span.y, static_cast<float>(i + 1) / static_cast<float>(_segments));
            _mesh.AddQuad(At(from, {left, 0}), At(to, {left, 0}), At(to, {right, 0}), At(from, {right, 0}), {});
            for (const float share : {from, to, to, from})
                Finish(uv, share, 1);
        }
    }

    void Bar(float offset, float halfWidth, float bottom, float top, Paint topPaint, Paint sidePaint) {
        Band({offset - halfWidth, bottom}, {offset - halfWidth, top}, UvOf(sidePaint));
        Band({offset - halfWidth, top}, {offset + halfWidth, top}, UvOf(topPaint));
        Band({offset + halfWidth, top}, {offset + halfWidth, bottom}, UvOf(sidePaint));
    }

    /// Without its underside, which nobody sees.
    void Block(float share, const Vec3& min, const Vec3& max, Paint paint) {
        const std::array<Vec2, 4> plan = {{{min.x, min.z}, {min.x, max.z}, {max.x, max.z}, {max.x, min.z}}};
        const auto corner = [&](std::size_t i, float y) { return At(share, {plan[i % 4].x, y, plan[i % 4].y}); };
        _mesh.AddQuad(corner(0, max.y), corner(1, max.y), corner(2, max.y), corner(3, max.y), {});
        for (std::size_t i = 0; i < plan.size(); ++i)
            _mesh.AddQuad(corner(i, min.y), corner(i + 1, min.y), corner(i + 1, max.y), corner(i, max.y), {});
        Finish(UvOf(paint), share, 5 * 4);
    }

    /// A flat triangle across the curve, whose tip lies `length` ahead, or behind when that is negative.
    void Tip(float share, float halfWidth, float back, float length, float height, const Vec2& uv) {
        const float side = std::copysign(halfWidth, length);
        _mesh.AddTriangle(At(share, {-side, height, back}), At(share, {0, height, length}),
                          At(share, {side, height, back}), {});
        Finish(uv, share, 3);
    }

    MeshRef LaidFlat() const {
        auto mesh = std::make_shared<Mesh>();
        mesh->Append(_mesh, glm::mat4_cast(AroundAxis(Axis::Right, -UprightPitch)));
        return mesh;
    }

private:
    /// Shares are of the length, which the curve's own parameter does not measure evenly.
    float ParameterAt(float share) const {
        constexpr int Steps = 10;
        float left = share * Length();
        for (int i = 0; i < Steps; ++i) {
            const float start = static_cast<float>(i) / Steps;
            const float chord = glm::distance(_curve.GetPoint(start), _curve.GetPoint(start + 1.0f / Steps));
            if (left <= chord)
                return start + left / chord / Steps;
            left -= chord;
        }
        return 1;
    }

    Vec3 At(float share, const Vec3& offset) const {
        const float parameter = ParameterAt(share);
        return _curve.GetPoint(parameter) + Facing(_curve.GetForward(parameter)) * offset;
    }

    void Finish(const Vec2& uv, float share, std::size_t vertexCount) {
        _mesh.Uvs[0].insert(_mesh.Uvs[0].end(), vertexCount, Vec4(uv, 0, 0));
        _mesh.Uvs[1].insert(_mesh.Uvs[1].end(), vertexCount, Vec4(share, 0, 0, 0));
    }

    BSpline3 _curve;
    int _segments;
    Mesh _mesh;
};

void AddBed(Sweeper& track) {
    const Vec2 mirror(-1, 1);
    track.Band(BallastFoot * mirror, BallastShoulder * mirror, UvOf(Paint::BallastSide));
    track.Band(BallastShoulder * mirror, BallastShoulder, UvOf(Paint::Ballast));
    track.Band(BallastShoulder, BallastFoot, UvOf(Paint::BallastSide));

    const float count = std::round(track.Length() * SleepersPerUnit);
    for (float sleeper = 0.5f; sleeper < count; ++sleeper)
        track.Block(sleeper / count, {-SleeperHalfSize.x, 0, -SleeperHalfSize.y},
                    {SleeperHalfSize.x, SleeperTop, SleeperHalfSize.y}, Paint::Sleeper);
}

void AddMast(Sweeper& track) {
    track.Block(0.5f, {0.335f, -0.04f, -0.025f}, {0.385f, 0.7f, 0.025f}, Paint::Mast);
    track.Block(0.5f, {-0.06f, 0.6f, -0.015f}, {0.36f, 0.63f, 0.015f}, Paint::Mast);
}

/// Along the way out of a switch: from beside the end that both rails share to a broad head just short of the end
/// that this rail leads to, so that the two ways of a switch point apart at their heads even where they part by a
/// slight bend. It stays within its cell, clear of the arrows of switches beside it.
void AddPointer(Sweeper& arrow, float rim, ArrowPaint paint, bool towardsStart) {
    constexpr float ShaftFrom = 0.1f, HeadAt = 0.45f, ShaftHalfWidth = 0.1f, HeadHalfWidth = 0.3f;
    constexpr float HeadLength = 0.46f;
    const Vec2 uv = UvOf(paint);
    const auto along = [&](float share) { return towardsStart ? 1 - share : share; };
    const float way = towardsStart ? -1.0f : 1.0f;
    const float headAt = along(HeadAt + 0.02f / arrow.Length());
    const Vec2 shaft = towardsStart ? Vec2(headAt, along(ShaftFrom)) : Vec2(along(ShaftFrom), headAt);
    arrow.Band({-ShaftHalfWidth - rim, ArrowHeight}, {ShaftHalfWidth + rim, ArrowHeight}, uv, shaft);
    arrow.Tip(along(HeadAt), HeadHalfWidth + 2.2f * rim, -way * (rim + 0.005f), way * (HeadLength + 1.6f * rim),
              ArrowHeight, uv);
}

}  // namespace

MeshRef Rails(TrackShape shape, bool wired, bool alternative) {
    Sweeper track(shape);
    AddBed(track);
    for (const float side : {-HalfGauge, HalfGauge})
        track.Bar(side, RailHalfWidth, SleeperTop, RailHead, Paint::RailTop, Paint::RailSide);

    if (wired)
        track.Band({-0.008f, WireHeight}, {0.008f, WireHeight}, UvOf(Paint::Wire));
    if (alternative && wired)
        AddMast(track);
    else if (alternative)
        track.Block(0.5f, {0.32f, -0.04f, -0.018f}, {0.356f, 0.07f, 0.018f}, Paint::Post);
    return track.LaidFlat();
}

MeshRef Arrow(TrackShape shape, bool towardsStart) {
    // Blended triangles are drawn in order, so the face covers the rim.
    Sweeper arrow(shape);
    AddPointer(arrow, 0.03f, ArrowPaint::Rim, towardsStart);
    AddPointer(arrow, 0, ArrowPaint::Face, towardsStart);
    return arrow.LaidFlat();
}

MeshRef Ring() {
    constexpr int Sides = 24;
    constexpr float Inner = 0.5f;
    constexpr float Outer = 0.66f;
    const auto spoke = [](int side) {
        return AroundAxis(Axis::Up, 360.0f * static_cast<float>(side) / Sides) * Axis::Forward;
    };
    auto ring = std::make_shared<Mesh>();
    for (int side = 0; side < Sides; ++side)
        ring->AddQuad(spoke(side) * Inner, spoke(side) * Outer, spoke(side + 1) * Outer, spoke(side + 1) * Inner, {});
    return ring;
}

}  // namespace Branwick::inline Client::TrackMeshes
