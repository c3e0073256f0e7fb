#pragma once

#include "platform/render/FlatBatch.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Branwick {
struct DrawList;

/// What the last frame on the screen was made of, kept to tell whether the next would look just the same. Such a
/// frame need not be drawn at all, which is what lets a still screen cost next to nothing.
class FrameSignature {
public:
    /// Whether the frame would differ from the last one kept.
    bool Changes(const DrawList& list, const FlatBatch& overlay);
    /// Whether the last call found the scenery, the canvases and the overlay as they were in the frame before, so that
    /// only what moves over the scenery differs.
    bool FlatPartsKept() const { return _flatPartsKept; }
    /// Takes the canvases and the overlay of the frame just drawn, to compare the next one with, and leaves in the
    /// batches what they held before, for their owners to clear: a copy of them would cost more than the comparison.
    void Keep(FlatBatch& canvases, FlatBatch& overlay);
    void Forget() {
        _world.reset();
        _scenery.reset();
    }

private:
    /// A flat batch of the last frame, with the version of each texture it read then.
    struct Flat {
        FlatBatch Last;
        std::vector<std::uint64_t> Runs;
        std::vector<std::uint64_t> NewRuns;
        bool Known = false;

        bool Differs(const FlatBatch& batch);
        void Keep(FlatBatch& batch);
    };

    std::optional<std::uint64_t> _world;
    std::optional<std::uint64_t> _scenery;
    bool _flatPartsKept = false;
    /// Set from a frame with a new scenery until the one after it.
    bool _sceneryNew = false;
    Flat _canvases;
    Flat _overlay;
};

}  // namespace Branwick
