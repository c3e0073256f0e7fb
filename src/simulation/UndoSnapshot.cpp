#include "simulation/UndoSnapshot.h"

#include "model_framework/format/BinaryWriter.h"

namespace Branwick::inline Server {

UndoSnapshot::UndoSnapshot(BinaryWriter&& written, const UndoSnapshot* previous) {
    std::vector<Block> blocks = std::move(written).TakeBlocks();
    _blocks.reserve(blocks.size());
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (previous && i < previous->_blocks.size() && *previous->_blocks[i] == blocks[i])
            _blocks.push_back(previous->_blocks[i]);
        else
            _blocks.push_back(std::make_shared<const Block>(std::move(blocks[i])));
    }
}

std::vector<std::uint8_t> UndoSnapshot::Bytes() const {
    std::size_t size = 0;
    for (const auto& block : _blocks)
        size += block->size();

    std::vector<std::uint8_t> bytes;
    bytes.reserve(size);
    for (const auto& block : _blocks)
        bytes.insert(bytes.end(), block->begin(), block->end());
    return bytes;
}

}
