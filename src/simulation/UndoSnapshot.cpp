#include "simulation/UndoSnapshot.h"

#include "model_framework/format/BinaryWriter.h"

#include <algorithm>

namespace Branwick::inline Server {

UndoSnapshot::UndoSnapshot(std::span<const std::uint8_t> written, const UndoSnapshot* previous) {
    constexpr std::size_t BlockSize = BinaryWriter::BlockSize;
    _blocks.reserve((written.size() + BlockSize - 1) / BlockSize);
    for (std::size_t i = 0; i * BlockSize < written.size(); ++i) {
        const auto block = written.subspan(i * BlockSize, std::min(BlockSize, written.size() - i * BlockSize));
        if (previous && i < previous->_blocks.size() && std::ranges::equal(*previous->_blocks[i], block))
            _blocks.push_back(previous->_blocks[i]);
        else
            _blocks.push_back(std::make_shared<const Block>(block.begin(), block.end()));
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
