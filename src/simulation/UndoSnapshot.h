// One entry of the editor's undo history: a whole model in the model format. An edit changes a few bytes of a stream
// that runs to megabytes, so a snapshot holds only the blocks that differ from the snapshot before it and shares the
// rest; filling the history then costs little fresh memory.
#pragma once

#include "model_framework/Forward.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Branwick::inline Server {

class UndoSnapshot {
public:
    // `previous` may be any earlier snapshot, or none.
    UndoSnapshot(std::span<const std::uint8_t> written, const UndoSnapshot* previous);

    std::vector<std::uint8_t> Bytes() const;

private:
    using Block = std::vector<std::uint8_t>;

    std::vector<std::shared_ptr<const Block>> _blocks;
};

}
