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

void DescribeRuns(const FlatBatch& batch, std::vector<std::uint64_t>& runs) {
    runs.clear();
    for (const FlatBatch::Run& run : batch.Runs()) {
        runs.insert(runs.end(),
                    {reinterpret_cast<std::uintptr_t>(run.Picture.get()), run.Picture ? run.Picture->Version() : 0u,
                     static_cast<std::uint64_t>(run.Style), run.DepthTested, run.FirstIndex, run.IndexCount});
    }
}

}  // namespace

bool FrameSignature::Flat::Take(const FlatBatch& batch) {
    const auto vertices = std::as_bytes(std::span(batch.Vertices()));
    const auto indices = std::as_bytes(std::span(batch.Indices()));
    // Most frames show what the last one did, so they are compared in place and copied only when they differ.
    DescribeRuns(batch, NewRuns);
    const bool same = Known && Bytes.size() == vertices.size() + indices.size() && NewRuns == Runs &&
                      std::ranges::equal(std::span(Bytes).first(vertices.size()), vertices) &&
                      std::ranges::equal(std::span(Bytes).subspan(vertices.size()), indices);
    if (same)
        return false;
    Bytes.assign(vertices.begin(), vertices.end());
    Bytes.insert(Bytes.end(), indices.begin(), indices.end());
    std::swap(Runs, NewRuns);
    Known = true;
    return true;
}

bool FrameSignature::Changes(const DrawList& list, const FlatBatch& overlay) {
    std::uint64_t scenery = 0;
    for (const std::uint64_t part :
         {list.SceneryKey, static_cast<std::uint64_t>(list.Width), static_cast<std::uint64_t>(list.Height),
          static_cast<std::uint64_t>(list.Oversampling * 1000)})
        scenery = Mix(scenery, part);
    const bool worldKept = std::exchange(_world, Mix(scenery, list.LooseKey)) == Mix(scenery, list.LooseKey);
    _flatPartsKept = false;
    if (std::exchange(_scenery, scenery) != scenery) {
        // The frame is drawn whole whatever else it shows, so the flat parts need not be compared now, only once the
        // scenery stands still again.
        _canvases.Known = _overlay.Known = false;
        return true;
    }
    const bool canvasesChanged = _canvases.Take(list.Canvases);
    const bool overlayChanged = _overlay.Take(overlay);
    _flatPartsKept = !canvasesChanged && !overlayChanged;
    return !worldKept || !_flatPartsKept;
}

}  // namespace Branwick
