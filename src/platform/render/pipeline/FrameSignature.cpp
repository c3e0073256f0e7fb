/*
 * Tells a frame apart from the last by two means: the scenery and the moving world by hashed keys,
 * the canvases and the overlay by comparing their runs, vertices and indices in full. `Changes`
 * stores the new keys at once, but the flat batches it compares with are replaced only by `Keep`,
 * so that has to follow once a frame is drawn, or the next is held against older batches.
 */
#include "platform/render/pipeline/FrameSignature.h"

#include "platform/render/pipeline/DrawList.h"

#include <algorithm>
#include <span>
#include <utility>

namespace Branwick {
namespace {

std::uint64_t Mix(std::uint64_t key, std::uint64_t value) {
    return (key ^ value) * 1099511628211u;
}

// Six numbers a run. The picture's address and version stand for its pixels, so a texture edited
// in place counts as a change even where the geometry is the same.
void DescribeRuns(const FlatBatch& batch, std::vector<std::uint64_t>& runs) {
    runs.clear();
    for (const FlatBatch::Run& run : batch.Runs()) {
        runs.insert(runs.end(),
                    {reinterpret_cast<std::uintptr_t>(run.Picture.get()), run.Picture ? run.Picture->Version() : 0u,
                     static_cast<std::uint64_t>(run.Style), run.DepthTested, run.FirstIndex, run.IndexCount});
    }
}

}  // namespace

bool FrameSignature::Flat::Differs(const FlatBatch& batch) {
    const auto bytes = [](const auto& values) { return std::as_bytes(std::span(values)); };
    DescribeRuns(batch, NewRuns);
    return !Known || NewRuns != Runs || !std::ranges::equal(bytes(batch.Vertices()), bytes(Last.Vertices())) ||
           !std::ranges::equal(bytes(batch.Indices()), bytes(Last.Indices()));
}

void FrameSignature::Flat::Keep(FlatBatch& batch) {
    // The runs are read before the swap, after which `batch` holds the older content.
    DescribeRuns(batch, Runs);
    std::swap(Last, batch);
    Known = true;
}

bool FrameSignature::Changes(const DrawList& list, const FlatBatch& overlay) {
    std::uint64_t scenery = 0;
    // Oversampling is cut to whole thousandths: 1.5 goes in as 1500.
    for (const std::uint64_t part :
         {list.SceneryKey, static_cast<std::uint64_t>(list.Width), static_cast<std::uint64_t>(list.Height),
          static_cast<std::uint64_t>(list.Oversampling * 1000)})
        scenery = Mix(scenery, part);
    const std::uint64_t world = Mix(scenery, list.LooseKey);
    const bool worldKept = std::exchange(_world, world) == world;
    _flatPartsKept = false;
    // The frame is drawn whole whatever else it shows, so the flat parts need not be compared now. So is the one after
    // it, in which a scenery drawn straight, as while the camera pans, is first made into its picture.
    if (std::exchange(_scenery, scenery) != scenery) {
        _sceneryNew = true;
        return true;
    }
    const bool canvasesChanged = _canvases.Differs(list.Canvases);
    const bool overlayChanged = _overlay.Differs(overlay);
    // The exchange stands first so that a short circuit cannot skip clearing the flag.
    _flatPartsKept = !std::exchange(_sceneryNew, false) && !canvasesChanged && !overlayChanged;
    return !worldKept || !_flatPartsKept;
}

void FrameSignature::Keep(FlatBatch& canvases, FlatBatch& overlay) {
    _canvases.Keep(canvases);
    _overlay.Keep(overlay);
}

}  // namespace Branwick
