#include "model_framework/format/BinaryWriter.h"

#include <algorithm>
#include <utility>

namespace Branwick::inline Mirrorcast {
namespace {

constexpr std::size_t SmallestBuffer = 4096;

// One for each thread that writes trees; it keeps the largest it has seen.
thread_local BinaryWriter::Buffer spare;

}  // namespace

BinaryWriter::BinaryWriter(BinaryWriter&& other) noexcept
    : _buffer(std::exchange(other._buffer, {})),
      _used(std::exchange(other._used, 0)),
      _pieces(std::exchange(other._pieces, {})),
      _sealedSize(std::exchange(other._sealedSize, 0)),
      _leavesBuffer(std::exchange(other._leavesBuffer, false)),
      _isUnkeepable(std::exchange(other._isUnkeepable, false)) {}

BinaryWriter::~BinaryWriter() {
    if (_leavesBuffer && _buffer.Capacity > spare.Capacity)
        spare = std::move(_buffer);
}

BinaryWriter BinaryWriter::ReusingBuffer() {
    BinaryWriter writer;
    writer._buffer = std::exchange(spare, {});
    writer._leavesBuffer = true;
    return writer;
}

void BinaryWriter::WriteString(std::string_view text) {
    std::size_t length = text.size();
    for (; length >= 0x80; length >>= 7)
        Write(std::uint8_t(length | 0x80));
    Write(std::uint8_t(length));
    if (!text.empty())
        Append(text.data(), text.size());
}

std::vector<std::uint8_t> BinaryWriter::Bytes() const {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(Size());
    for (const Piece& piece : _pieces)
        bytes.insert(bytes.end(), piece->begin(), piece->end());
    bytes.insert(bytes.end(), _buffer.Data.get(), _buffer.Data.get() + _used);
    return bytes;
}

BinaryWriter::Pieces BinaryWriter::TakePieces() {
    Seal();
    _sealedSize = 0;
    return std::exchange(_pieces, {});
}

std::size_t BinaryWriter::Mark() {
    Seal();
    return _pieces.size();
}

BinaryWriter::Pieces BinaryWriter::KeepSince(std::size_t mark) {
    Seal();
    const auto first = _pieces.begin() + std::ptrdiff_t(mark);
    std::size_t size = 0;
    for (auto piece = first; piece != _pieces.end(); ++piece)
        size += (*piece)->size();
    if (_pieces.end() - first > 1 && size <= BlockSize) {
        auto joined = std::make_shared<std::vector<std::uint8_t>>();
        joined->reserve(size);
        for (auto piece = first; piece != _pieces.end(); ++piece)
            joined->insert(joined->end(), (*piece)->begin(), (*piece)->end());
        _pieces.erase(first + 1, _pieces.end());
        *first = std::move(joined);
    }
    return {first, _pieces.end()};
}

void BinaryWriter::Splice(const Pieces& pieces) {
    Seal();
    _pieces.insert(_pieces.end(), pieces.begin(), pieces.end());
    for (const Piece& piece : pieces)
        _sealedSize += piece->size();
}

void BinaryWriter::Grow(std::size_t size) {
    const std::size_t capacity = std::max({SmallestBuffer, 2 * _buffer.Capacity, _used + size});
    auto data = std::make_unique_for_overwrite<std::uint8_t[]>(capacity);
    if (_used > 0)
        std::memcpy(data.get(), _buffer.Data.get(), _used);
    _buffer = {std::move(data), capacity};
}

void BinaryWriter::Seal() {
    if (_used == 0)
        return;
    _pieces.push_back(
        std::make_shared<const std::vector<std::uint8_t>>(_buffer.Data.get(), _buffer.Data.get() + _used));
    _sealedSize += _used;
    _used = 0;
}

}  // namespace Branwick::inline Mirrorcast
