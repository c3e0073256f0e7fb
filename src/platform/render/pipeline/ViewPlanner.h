#pragma once

#include "platform/render/Light.h"
#include "platform/render/pipeline/DrawList.h"
#include "platform/render/pipeline/KeptMeshes.h"
#include "platform/render/pipeline/SceneryFloor.h"
#include "platform/render/pipeline/ScreenPatches.h"
#include "platform/render/pipeline/Stage.h"

#include <array>
#include <deque>
#include <optional>
#include <span>

namespace Branwick {

/// Turns what is on the stage into the draw list of one view: culls, fits the shadows, merges and sorts.
class ViewPlanner {
public:
    explicit ViewPlanner(bool forPictures) { _list.IsPicture = forPictures; }

    /// Without a camera the view is black. The list is valid until the next call. Movers that lie wholly under one of
    /// the covers, screen rectangles that something drawn over the view hides, are left out: they cannot be seen, so
    /// their moves need no new frame.
    DrawList& Plan(const Stage& stage, const Camera* camera, int width, int height, int qualityLevel,
                   std::span<const Rect> covers = {});

private:
    void Reset(int width, int height);
    void SetUpView(const Camera& camera, int qualityLevel);
    void SetUpLight();
    void FitShadows(const Stage& stage, int qualityLevel);
    std::optional<Bounds> ShadowAreaFor(const Stage& stage);
    void ListScenery(const Stage& stage);
    /// The runs of the block's indices whose parts are in view.
    void ListPartsInView(const SceneryBlock& block);
    void ListLooseOnes(const Stage& stage);
    /// Without `restart`, the batch is the one that was started with the same look in the same place last time.
    Batch& StartBatch(const Surface& look, std::vector<const Batch*>& list, bool restart);
    void AddMover(const DrawRecord& record);
    bool IsInView(const Bounds& box) const;
    /// Whether the box, with its shadow down to the floor if it casts one, lies wholly under one of the covers.
    bool IsCovered(const Bounds& box, std::optional<float> shadowFloor) const;
    /// How far down the shadow of a caster is followed.
    float ShadowFloor(const Bounds& caster) const;
    /// With the shadow followed down to `floor`.
    Bounds WithShadow(const Bounds& caster, float floor) const;
    /// Points in clip space whose convex hull holds all that the caster's shadow can fall on above `floor`: its box
    /// and where each of its corners casts. `castOnClip` is the shadow's offset for a unit of height, in clip space.
    std::array<Vec4, ScreenPatches::MostPoints> ShadowHull(const Bounds& caster, float floor, const Mat4& toClip,
                                                           const Vec4& castOnClip) const;
    /// From a point to where its shadow falls `height` lower.
    Vec3 ShadowOffset(float height) const;
    /// How far round a caster its soft shadow reaches.
    float ShadowBlur() const;

    DrawList _list;
    std::uint32_t _layers = 0;
    std::array<Plane, 6> _frustum;
    std::span<const Rect> _covers;
    Daylight _daylight;
    std::optional<Bounds> _shadowArea;
    SceneryFloor _sceneryFloor;
    /// Reused from frame to frame, with their memory here and on the device.
    std::deque<Batch> _batches;
    std::size_t _batchesInUse = 0;
    /// What the blended batches were merged from, in their order, with the revision of each and the batches' origin.
    std::vector<std::pair<const DrawRecord*, std::uint64_t>> _blendedBefore, _blendedNow;
    Vec3 _blendedOrigin;
    std::deque<MoverGroup> _groups;
    KeptMeshes _kept;
    int _plansSincePruning = 0;
};

}  // namespace Branwick
