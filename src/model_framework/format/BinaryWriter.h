// Collects the primitives of the model format in memory: little-endian numbers and length-prefixed UTF-8 strings.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Branwick::inline Mirrorcast {

static_assert(std::endian::native == std::endian::little, "Numbers are copied to and from streams as they lie");

class BinaryWriter {
public:
    template <class Number>
    requires std::is_arithmetic_v<Number>
    void Write(Number value) { Append(&value, sizeof value); }

    void WriteCount(std::size_t count) { Write(std::int32_t(count)); }
    void WriteString(std::string_view text);

    std::vector<std::uint8_t> Bytes() const;

    // The stream as written, cut every BlockSize bytes: the same stretch of two streams lies in blocks of the same
    // number, so that unchanged blocks can be told apart and shared.
    std::vector<std::vector<std::uint8_t>> TakeBlocks() &&;

    static constexpr std::size_t BlockSize = 60 * 1024;

private:
    void Append(const void* data, std::size_t size) {
        if (size < _block.size() - _used) {
            std::memcpy(_block.data() + _used, data, size);
            _used += size;
        } else
            AppendAcrossBlocks(static_cast<const std::uint8_t*>(data), size);
    }
    void AppendAcrossBlocks(const std::uint8_t* data, std::size_t size);

    // A level runs to megabytes, so it is gathered in blocks and joined once instead of being moved as it grows.
    // Every full block holds exactly BlockSize bytes.
    std::vector<std::vector<std::uint8_t>> _fullBlocks;
    std::vector<std::uint8_t> _block;
    std::size_t _used = 0;
};

}  // namespace Branwick::inline Mirrorcast
