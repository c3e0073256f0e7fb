#pragma once

#include "platform/render/FlatBatch.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace Branwick {
struct DrawList;

/// What the last frame on the screen was made of, kept to tell whether the next would look just the same. Such a
/// frame need not be drawn at all, which is what lets a still screen cost next to nothing.
class FrameSignature {
public:
    /// Whether the frame would differ from the last one kept; if so, it is kept instead.
    bool Changes(const DrawList& list, const FlatBatch& overlay);
    /// Whether the last call found the scenery, the canvases and the overlay as they were in the frame before, so that
    /// only what moves over the scenery differs.
    bool FlatPartsKept() const { return _flatPartsKept; }
    void Forget() {
        _world.reset();
        _scenery.reset();
    }

private:
    /// The content of a flat batch, with the version of each texture it reads.
    struct Flat {
        std::vector<std::byte> Bytes;
        std::vector<std::uint64_t> Runs;
        std::vector<std::uint64_t> NewRuns;
        bool Known = false;

        /// Returns whether the batch differed.
        bool Take(const FlatBatch& batch);
    };

    std::optional<std::uint64_t> _world;
    std::optional<std::uint64_t> _scenery;
    bool _flatPartsKept = false;
    Flat _canvases;
    Flat _overlay;
};

}  // namespace Branwick
