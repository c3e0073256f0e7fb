#include "platform/render/pipeline/ViewPlanner.h"

#include "platform/core/Clock.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Mesh.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <string_view>

namespace Branwick {
namespace {

struct ShadowQuality {
    int MapSize;
    bool Soft;
};
constexpr std::array<ShadowQuality, Graphics::QualityLevelCount> ShadowQualities = {
    {{2048, false}, {2048, true}, {4096, true}}};

/// A sun of intensity 1 gives this much of full brightness; the sky gives the rest.
constexpr float SunShare = 0.5f;
/// Views with more pixels than this are smoothed with fewer samples.
constexpr int LargeView = 2200 * 1200;
/// The longest shadow that is followed, per unit of height.
constexpr float LongestShadow = 4;
/// At the lowest quality the water's slow ripples move in steps this often, which no one can tell from smooth motion,
/// so that a level where nothing else moves is drawn no more often than this.
constexpr float WaterStepsPerSecond = 10;
/// A block in view is drawn in at most this many runs of its indices.
constexpr std::size_t MostRunsABlock = 4;
/// How often the copies of meshes that are gone are let go.
constexpr int PlansBetweenPruning = 600;

/// A hash of everything that a cached image depends on.
class Fingerprint {
public:
    template <class... Plain>
    void Add(const Plain&... values) {
        (AddBytes({reinterpret_cast<const char*>(&values), sizeof(values)}), ...);
    }
    std::uint64_t Value() const { return _value; }

private:
    void AddBytes(std::string_view bytes) { _value = _value * 1099511628211u ^ std::hash<std::string_view>()(bytes); }

    std::uint64_t _value = 0;
};

Vec3 Rgb(const Color& color) {
    return {color.r, color.g, color.b};
}

bool Overlap(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThanEqual(a.Min, b.Max)) && glm::all(glm::lessThanEqual(b.Min, a.Max));
}

}  // namespace

DrawList& ViewPlanner::Plan(const Stage& stage, const Camera* camera, int width, int height, int qualityLevel,
                            std::span<const Rect> covers) {
    Reset(width, height);
    if (!camera)
        return _list;
    _covers = covers;

    SetUpView(*camera, qualityLevel);
    SetUpLight();
    FitShadows(stage, qualityLevel);
    ListScenery(stage);
    ListLooseOnes(stage);
    _covers = {};
    Graphics::DrawingWorld.Raise(*camera, _list.Canvases);
    return _list;
}

void ViewPlanner::Reset(int width, int height) {
    _list.Width = width;
    _list.Height = height;
    _list.Oversampling = 1;
    _list.Background = Color::Black();
    _list.SceneryKey = 0;
    _list.LooseKey = 0;
    _list.Shadows = {};
    _list.Canvases.Clear();
    for (auto* batches : {&_list.Scenery, &_list.Blended, &_list.OnTop})
        batches->clear();
    _list.SceneryRuns.clear();
    _list.SceneryRunEnds.clear();
    _list.Movers.clear();
    _batchesInUse = 0;
    if (++_plansSincePruning >= PlansBetweenPruning) {
        _plansSincePruning = 0;
        _kept.Prune();
    }
}

void ViewPlanner::SetUpView(const Camera& camera, int qualityLevel) {
    const float aspect = static_cast<float>(_list.Width) / static_cast<float>(_list.Height);
    _layers = camera.Layers;
    _frustum = camera.FrustumPlanes(aspect);
    _list.Eye = camera.Object().Position();
    _list.View = glm::mat4_cast(glm::conjugate(camera.Object().Rotation()));
    _list.Projection = camera.Projection(aspect);
    _list.Background = camera.Background;
    _list.AmbientObscurance = camera.AmbientObscurance;
    _list.Time = Clock::TimeSinceSceneLoad();
    _list.WaterTime =
        qualityLevel == 0 ? std::floor(_list.Time * WaterStepsPerSecond) / WaterStepsPerSecond : _list.Time;
    if (camera.AntiAliasing || qualityLevel == Graphics::QualityLevelCount - 1)
        _list.Oversampling = _list.Width * _list.Height > LargeView ? 1.5f : 2.0f;
}

void ViewPlanner::SetUpLight() {
    const auto& lights = Light::AllLive();
    const Light* sun = lights.empty() ? nullptr : std::ranges::max(lights, {}, &Light::Intensity);
    _daylight = sun ? Daylight(*sun) : Daylight();
    _list.Lights = {.ToSun = -((sun ? sun->Object().Rotation() : FromEuler(Light::DefaultEuler)) * Axis::Forward),
                    .Sun = Rgb(_daylight.SunColor) * _daylight.Intensity * SunShare,
                    .Sky = Rgb(_daylight.SkyColor),
                    .Ground = Rgb(_daylight.GroundColor)};
}

std::optional<Bounds> ViewPlanner::ShadowAreaFor(const Stage& stage) {
    if (!_daylight.CastsShadows)
        return std::nullopt;
    if (_daylight.ShadowArea)
        return _daylight.ShadowArea;

    std::optional<Bounds> needed;
    const auto include = [&](const Surface& look, int layer, const Bounds& box) {
        if (look.CastsShadows && (_layers & MaskOf(layer)) && IsInView(box))
            needed ? needed->Include(box) : void(needed = box);
    };
    for (const SceneryBlock& block : stage.Blocks())
        include(block.Merged.Look, block.Layer, block.Box);
    for (const Stage::Loose& loose : stage.LooseOnes())
        include(loose.Record->Look, loose.Record->Layer, loose.Record->Box);
    if (!needed)
        return std::nullopt;

    // A new area redraws every shadow and makes their edges jump, so the old one is kept for as long as it serves.
    const float span = glm::length(needed->Size());
    if (_shadowArea && !_list.IsPicture && _shadowArea->Contains(needed->Min) && _shadowArea->Contains(needed->Max) &&
        glm::length(_shadowArea->Size()) < 4 * span)
        return _shadowArea;
    const Vec3 margin = Vec3(0.1f, 0.01f, 0.1f) * span + 0.01f;
    return Bounds{needed->Min - margin, needed->Max + margin};
}

void ViewPlanner::FitShadows(const Stage& stage, int qualityLevel) {
    _shadowArea = ShadowAreaFor(stage);
    if (!_shadowArea)
        return;

    const Mat4 turn = glm::mat4_cast(glm::conjugate(Facing(-_list.Lights.ToSun)));
    const Bounds seen = _shadowArea->Transformed(turn);
    ShadowPlan& shadows = _list.Shadows;
    shadows.MapSize = ShadowQualities[qualityLevel].MapSize;
    shadows.Soft = ShadowQualities[qualityLevel].Soft;
    shadows.ToSun = glm::ortho(seen.Min.x, seen.Max.x, seen.Min.y, seen.Max.y, seen.Min.z, seen.Max.z) * turn;
    shadows.TexelSize = std::max(seen.Size().x, seen.Size().y) / static_cast<float>(shadows.MapSize);

    Fingerprint key;
    key.Add(shadows.MapSize, shadows.ToSun);
    for (const SceneryBlock& block : stage.Blocks()) {
        if (block.Merged.Look.CastsShadows && (_layers & MaskOf(block.Layer)) && Overlap(block.Box, *_shadowArea)) {
            shadows.Casters.push_back(&block.Merged);
            key.Add(block.Merged.Stamp);
        }
    }
    shadows.Key = key.Value();
    _sceneryFloor.Measure(*_shadowArea, stage.Blocks(), _layers);
}

void ViewPlanner::ListScenery(const Stage& stage) {
    Fingerprint key;
    key.Add(_list.Eye, _list.View, _list.Projection, _list.Background, _list.AmbientObscurance, _list.Lights,
            _list.Shadows.Key, _list.Shadows.Soft);
    // The ground comes last, so that what stands on it hides the ground beneath from the rasteriser, which would
    // otherwise shade it only to paint over it: a quarter of all it shaded of the busy level. Blocks of one look stay
    // together as they are kept, so the device changes its state no more often.
    for (const bool ground : {false, true}) {
        for (const SceneryBlock& block : stage.Blocks()) {
            if ((block.Merged.Look.Shade == Shading::Ground) == ground && (_layers & MaskOf(block.Layer)) &&
                IsInView(block.Box)) {
                _list.Scenery.push_back(&block.Merged);
                key.Add(block.Merged.Stamp);
                ListPartsInView(block);
            }
        }
    }
    _list.SceneryKey = key.Value();
}

void ViewPlanner::ListPartsInView(const SceneryBlock& block) {
    std::vector<IndexRun>& runs = _list.SceneryRuns;
    const std::size_t firstRun = runs.size();
    for (const SceneryBlock::Part& part : block.Parts) {
        if (!IsInView(part.Box))
            continue;
        if (runs.size() > firstRun && runs.back().First + runs.back().Count == part.FirstIndex)
            runs.back().Count += part.IndexCount;
        else
            runs.push_back({part.FirstIndex, part.IndexCount});
    }
    // Members that were merged in no order of place would make many runs; one that spans them costs fewer calls.
    if (runs.size() - firstRun > MostRunsABlock) {
        const IndexRun spanned{runs[firstRun].First, runs.back().First + runs.back().Count - runs[firstRun].First};
        runs.resize(firstRun);
        runs.push_back(spanned);
    }
    _list.SceneryRunEnds.push_back(runs.size());
}

void ViewPlanner::ListLooseOnes(const Stage& stage) {
    struct Sorted {
        std::tuple<int, bool, float> Rank;
        const DrawRecord* Record;
    };
    std::vector<Sorted> sorted;
    const Mat4 toClip = _list.Projection * _list.View;
    ScreenPatches shadowed(toClip, _list.Eye);
    const Vec4 castOnClip = toClip * Vec4(ShadowOffset(1), 0);
    Fingerprint key;
    bool laying = false, water = false;

    for (const auto& [record, order] : stage.LooseOnes()) {
        const Surface& look = record->Look;
        const bool casts = look.CastsShadows && _shadowArea;
        const float floor = casts ? ShadowFloor(record->Box) : 0;
        const Bounds reach = casts ? WithShadow(record->Box, floor) : record->Box;
        if (!(_layers & MaskOf(record->Layer)) || !IsInView(reach) ||
            IsCovered(record->Box, casts ? std::optional(floor) : std::nullopt))
            continue;
        key.Add(record, record->Revision);
        laying |= record->LaidAt > _list.Time;
        water |= look.Shade == Shading::Water;
        if (look.Blend != Blending::Opaque || look.AlwaysOnTop) {
            // Water lies under whatever else is blended, however near its middle may be.
            sorted.push_back(
                {{order, look.Shade != Shading::Water, -glm::distance(record->Box.Center(), _list.Eye)}, record});
            continue;
        }

        AddMover(*record);
        if (casts && !_list.IsPicture) {
            shadowed.Cover(ShadowHull(record->Box, floor, toClip, castOnClip));
            const Bounds seen = record->Box.Transformed(_list.Shadows.ToSun);
            const Rect area{Vec2(seen.Min), Vec2(seen.Max)};
            std::optional<Rect>& all = _list.Shadows.MoverArea;
            all = all ? Rect{glm::min(all->Min, area.Min), glm::max(all->Max, area.Max)} : area;
        }
    }
    _list.Shadows.MoverPatches = shadowed.Triangles();
    if (laying)
        key.Add(_list.Time);
    if (water)
        key.Add(_list.WaterTime);
    _list.LooseKey = key.Value();

    std::ranges::stable_sort(sorted, {}, &Sorted::Rank);
    // The batches of the last plan are kept as they are while the same records, unchanged, come in the same order:
    // water is large and seldom changes, and a batch that was not merged again need not be sent again.
    const Vec3 origin = glm::round(_list.Eye);
    _blendedNow.clear();
    for (const Sorted& entry : sorted)
        _blendedNow.emplace_back(entry.Record, entry.Record->Revision);
    const bool kept = origin == _blendedOrigin && _blendedNow == _blendedBefore;
    std::swap(_blendedNow, _blendedBefore);
    _blendedOrigin = origin;

    Batch* batch = nullptr;
    for (const Sorted& entry : sorted) {
        const Surface& look = entry.Record->Look;
        if (!batch || batch->Look != look)
            batch = &StartBatch(look, look.AlwaysOnTop ? _list.OnTop : _list.Blended, !kept);
        if (!kept)
            batch->Add(entry.Record->Place);
    }
}

Batch& ViewPlanner::StartBatch(const Surface& look, std::vector<const Batch*>& list, bool restart) {
    if (_batchesInUse == _batches.size())
        _batches.emplace_back();
    Batch& batch = _batches[_batchesInUse++];
    if (restart)
        batch.Restart(look, glm::round(_list.Eye));
    list.push_back(&batch);
    return batch;
}

void ViewPlanner::AddMover(const DrawRecord& record) {
    const Placement& place = record.Place;
    const Batch& shape = _kept.For(record.Shape, place.ToWorld, place.UvOffset);
    const auto known = std::ranges::find_if(
        _list.Movers, [&](const MoverGroup* group) { return group->Shape == &shape && group->Look == record.Look; });
    MoverGroup* group = nullptr;
    if (known != _list.Movers.end()) {
        // Only this list takes groups, and in the same order.
        group = &_groups[static_cast<std::size_t>(known - _list.Movers.begin())];
    } else {
        if (_list.Movers.size() == _groups.size())
            _groups.emplace_back();
        group = &_groups[_list.Movers.size()];
        group->Look = record.Look;
        group->Shape = &shape;
        group->Origin = glm::round(_list.Eye);
        group->Instances.clear();
        _list.Movers.push_back(group);
    }

    const Mat4& toWorld = place.ToWorld;
    const Vec3 shift = Vec3(toWorld[3]) - group->Origin;
    const glm::mat3 turn = NormalMatrix(toWorld);
    Instance& instance = group->Instances.emplace_back();
    for (int row = 0; row < 3; ++row)
        instance.Place[row] = {toWorld[0][row], toWorld[1][row], toWorld[2][row], shift[row]};
    for (int column = 0; column < 3; ++column)
        instance.Turn[column] = turn[column];
    instance.Tint = place.Tint;
}

bool ViewPlanner::IsInView(const Bounds& box) const {
    return std::ranges::all_of(_frustum, [&](const Plane& plane) {
        return plane.DistanceTo(box.Center()) + glm::dot(glm::abs(plane.Normal), box.Size() * 0.5f) >= 0;
    });
}

bool ViewPlanner::IsCovered(const Bounds& box, std::optional<float> shadowFloor) const {
    if (_covers.empty())
        return false;
    const Mat4 toClip = _list.Projection * _list.View;
    const Vec2 size(static_cast<float>(_list.Width), static_cast<float>(_list.Height));
    // Behind the eye a box may reach round to any part of the screen.
    const auto toPixel = [&](const Vec4& clip) -> std::optional<Vec2> {
        return clip.w > 0 ? std::optional((Vec2(clip) / clip.w * 0.5f + 0.5f) * size) : std::nullopt;
    };
    // Most movers stand clear of every cover, which their middle tells at the cost of one point.
    const std::optional<Vec2> middle = toPixel(toClip * Vec4(box.Center() - _list.Eye, 1));
    if (!middle || std::ranges::none_of(_covers, [&](const Rect& cover) { return cover.Contains(*middle); }))
        return false;

    std::array<Vec4, ScreenPatches::MostPoints> points;
    std::size_t count = 8;
    if (shadowFloor) {
        points = ShadowHull(box, *shadowFloor, toClip, toClip * Vec4(ShadowOffset(1), 0));
        count = points.size();
    } else {
        for (int corner = 0; corner < 8; ++corner)
            points[corner] =
                toClip *
                Vec4(glm::mix(box.Min, box.Max, glm::bvec3(corner & 1, corner & 2, corner & 4)) - _list.Eye, 1);
    }
    Rect seen{size, Vec2(0)};
    for (const Vec4& point : std::span(points).first(count)) {
        const std::optional<Vec2> pixel = toPixel(point);
        if (!pixel)
            return false;
        seen = {glm::min(seen.Min, *pixel), glm::max(seen.Max, *pixel)};
    }
    // What lies off the screen needs no cover.
    seen = {glm::max(seen.Min, Vec2(0)), glm::min(seen.Max, size)};
    return std::ranges::any_of(_covers, [&](const Rect& cover) {
        return glm::all(glm::lessThanEqual(cover.Min, seen.Min)) && glm::all(glm::lessThanEqual(seen.Max, cover.Max));
    });
}

float ViewPlanner::ShadowFloor(const Bounds& caster) const {
    // The shadow is followed down to the lowest scenery under the longest it could be, which is seldom far.
    const Bounds longest = WithShadow(caster, _shadowArea->Min.y);
    return std::min(_sceneryFloor.LowestUnder(longest).value_or(caster.Min.y), caster.Min.y);
}

Bounds ViewPlanner::WithShadow(const Bounds& caster, float floor) const {
    const float height = std::max(caster.Max.y - floor, 0.0f);
    const Vec3 cast = ShadowOffset(height);
    const float blur = ShadowBlur();

    Bounds reach{caster.Min - blur, caster.Max + blur};
    reach.Include(Bounds{reach.Min + cast, reach.Max + cast});
    reach.Min.y = std::min(floor, caster.Min.y);
    return reach;
}

std::array<Vec4, ScreenPatches::MostPoints> ViewPlanner::ShadowHull(const Bounds& caster, float floor,
                                                                    const Mat4& toClip, const Vec4& castOnClip) const {
    // Clip space is linear in the place before its division, so the corners are the first one and steps along the
    // box's edges, and each casts as far as its own height above the floor, which the box round all of them does not
    // tell.
    const float blur = ShadowBlur();
    const Bounds blurred{caster.Min - blur, caster.Max + blur};
    const Vec3 size = blurred.Size();
    const Vec4 first = toClip * Vec4(blurred.Min - _list.Eye, 1);
    std::array<Vec4, 3> along;
    for (int axis = 0; axis < 3; ++axis)
        along[axis] = toClip[axis] * size[axis];
    std::array<Vec4, ScreenPatches::MostPoints> points;
    for (int corner = 0; corner < 8; ++corner) {
        Vec4 point = first;
        for (int axis = 0; axis < 3; ++axis)
            if (corner & (1 << axis))
                point += along[axis];
        points[corner] = point;
        const float height = (corner & 2 ? blurred.Max.y : blurred.Min.y) - floor;
        points[corner + 8] = point + castOnClip * std::max(height, 0.0f);
    }
    return points;
}

Vec3 ViewPlanner::ShadowOffset(float height) const {
    const Vec3& toSun = _list.Lights.ToSun;
    return -toSun * (height / std::max(toSun.y, 1 / LongestShadow));
}

float ViewPlanner::ShadowBlur() const {
    return 3 * _list.Shadows.TexelSize;
}

}  // namespace Branwick
