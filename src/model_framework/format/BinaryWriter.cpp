#include "model_framework/format/BinaryWriter.h"

#include <algorithm>

namespace Branwick::inline Mirrorcast {

void BinaryWriter::WriteString(std::string_view text) {
    std::size_t length = text.size();
    for (; length >= 0x80; length >>= 7)
        Write(std::uint8_t(length | 0x80));
    Write(std::uint8_t(length));
    if (!text.empty())
        Append(text.data(), text.size());
}

std::vector<std::uint8_t> BinaryWriter::Bytes() const {
    std::size_t size = _used;
    for (const auto& block : _fullBlocks)
        size += block.size();

    std::vector<std::uint8_t> bytes;
    bytes.reserve(size);
    for (const auto& block : _fullBlocks)
        bytes.insert(bytes.end(), block.begin(), block.end());
    bytes.insert(bytes.end(), _block.data(), _block.data() + _used);
    return bytes;
}

void BinaryWriter::StartBlock(std::size_t leastSize) {
    _block.resize(_used);
    _fullBlocks.push_back(std::move(_block));
    _block = std::vector<std::uint8_t>(std::max(leastSize, BlockSize));
    _used = 0;
}

}  // namespace Branwick::inline Mirrorcast
