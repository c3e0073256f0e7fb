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

std::vector<std::vector<std::uint8_t>> BinaryWriter::TakeBlocks() && {
    if (_used > 0) {
        _block.resize(_used);
        _fullBlocks.push_back(std::move(_block));
    }
    _block = {};
    _used = 0;
    return std::move(_fullBlocks);
}

void BinaryWriter::AppendAcrossBlocks(const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        if (_used == _block.size()) {
            if (!_block.empty())
                _fullBlocks.push_back(std::move(_block));
            _block = std::vector<std::uint8_t>(BlockSize);
            _used = 0;
        }
        const std::size_t part = std::min(size, _block.size() - _used);
        std::memcpy(_block.data() + _used, data, part);
        _used += part;
        data += part;
        size -= part;
    }
}

}  // namespace Branwick::inline Mirrorcast
