/*
 * Appends bytes to a shared buffer and describes finished stretches as pieces of it, so that a
 * record can go into later streams without being encoded again. Seal makes a piece of the bytes
 * between _sealed and _used; the stream is _pieces followed by that unsealed tail. Mark and
 * KeepSince bracket a stretch to keep, and Splice puts it back. Bytes before _used are never
 * rewritten, because pieces may still show them.
 */
#include "model_framework/format/BinaryWriter.h"

#include <algorithm>
#include <utility>

namespace Branwick::inline Mirrorcast {
namespace {

constexpr std::size_t SmallestBuffer = 4096;

// One for each thread that writes trees: the memory the last writer left room in.
thread_local BinaryWriter::Buffer spare;

}  // namespace

// Resets the source by hand: a defaulted move would copy the sizes and _leavesBuffer, and the
// source would count bytes it no longer has.
BinaryWriter::BinaryWriter(BinaryWriter&& other) noexcept
    : _buffer(std::exchange(other._buffer, {})),
      _used(std::exchange(other._used, 0)),
      _sealed(std::exchange(other._sealed, 0)),
      _pieces(std::exchange(other._pieces, {})),
      _sealedSize(std::exchange(other._sealedSize, 0)),
      _splicedSize(std::exchange(other._splicedSize, 0)),
      _leavesBuffer(std::exchange(other._leavesBuffer, false)),
      _isUnkeepable(std::exchange(other._isUnkeepable, false)),
      _renewsAll(std::exchange(other._renewsAll, false)) {}

BinaryWriter::~BinaryWriter() {
    if (_leavesBuffer && _buffer.Data) {
        _buffer.Used = _used;
        spare = std::move(_buffer);
    }
}

BinaryWriter BinaryWriter::ReusingBuffer() {
    BinaryWriter writer;
    // Emptying the spare keeps two live writers on one thread out of the same memory. Writing
    // starts at Used, after the bytes that pieces may show.
    writer._buffer = std::exchange(spare, {});
    writer._used = writer._sealed = writer._buffer.Used;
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
        bytes.insert(bytes.end(), piece.Bytes().begin(), piece.Bytes().end());
    bytes.insert(bytes.end(), _buffer.Data.get() + _sealed, _buffer.Data.get() + _used);
    return bytes;
}

BinaryWriter::Pieces BinaryWriter::TakePieces() {
    Seal();
    _sealedSize = _splicedSize = 0;
    return std::exchange(_pieces, {});
}

std::size_t BinaryWriter::Mark() {
    // The mark is an index into _pieces, so nested stretches must be kept from the innermost
    // outwards, and TakePieces or RenewAll outdates it.
    Seal();
    return _pieces.size();
}

void BinaryWriter::KeepSince(std::size_t mark, Pieces& kept) {
    Seal();
    const auto first = _pieces.begin() + std::ptrdiff_t(mark);
    std::size_t size = 0;
    bool isContiguous = true;
    for (auto piece = first; piece != _pieces.end(); ++piece) {
        // Pieces of 20 and 30 bytes at offsets 100 and 120 of one chunk become one of 50 bytes at
        // 100. That needs no copy, so BlockSize does not limit it.
        isContiguous =
            isContiguous && (piece == first || (piece->Chunk == first->Chunk && piece->Offset == first->Offset + size));
        size += piece->Size;
    }
    if (_pieces.end() - first > 1 && isContiguous) {
        first->Size = size;
        _pieces.erase(first + 1, _pieces.end());
    } else if (_pieces.end() - first > 1 && size <= BlockSize) {
        // The joined piece replaces the others in the stream too, so the stream and the kept
        // stretch share it and the total size stays the same.
        auto joined = std::make_shared_for_overwrite<std::uint8_t[]>(size);
        std::size_t offset = 0;
        for (auto piece = first; piece != _pieces.end(); ++piece) {
            std::memcpy(joined.get() + offset, piece->Bytes().data(), piece->Size);
            offset += piece->Size;
        }
        *first = {std::move(joined), 0, size, size};
        _pieces.erase(first + 1, _pieces.end());
    }
    kept.assign(first, _pieces.end());
}

void BinaryWriter::Splice(const Pieces& pieces) {
    Seal();
    _pieces.insert(_pieces.end(), pieces.begin(), pieces.end());
    for (const Piece& piece : pieces) {
        _sealedSize += piece.Size;
        _splicedSize += piece.Size;
    }
}

void BinaryWriter::RenewAll() {
    _pieces.clear();
    _sealedSize = 0;
    // Passes over the dropped bytes instead of setting _used back, since kept pieces may share
    // them.
    _sealed = _used;
    _isUnkeepable = false;
    _splicedSize = 0;
    _renewsAll = true;
}

std::size_t BinaryWriter::HeldBytes(const Pieces& pieces) {
    std::vector<std::pair<const std::uint8_t*, std::size_t>> chunks;
    // Counts a chunk's whole capacity, not the bytes shown: two pieces in one chunk of 4096 bytes
    // give 4096.
    for (const Piece& piece : pieces)
        chunks.emplace_back(piece.Chunk.get(), piece.ChunkSize);
    std::sort(chunks.begin(), chunks.end());
    const auto last = std::unique(chunks.begin(), chunks.end());
    std::size_t held = 0;
    for (auto chunk = chunks.begin(); chunk != last; ++chunk)
        held += chunk->second;
    return held;
}

void BinaryWriter::Grow(std::size_t size) {
    Seal();
    // Chunks grow from 4096 to 8192 and so on up to 262144 bytes. A longer single item gets a
    // chunk of its own size, as Append never splits one.
    const std::size_t capacity = std::max({SmallestBuffer, std::min(2 * _buffer.Capacity, LargestChunk), size});
    _buffer = {std::make_shared_for_overwrite<std::uint8_t[]>(capacity), capacity, 0};
    _used = _sealed = 0;
}

void BinaryWriter::Seal() {
    if (_used == _sealed)
        return;
    _pieces.push_back({_buffer.Data, _sealed, _used - _sealed, _buffer.Capacity});
    _sealedSize += _used - _sealed;
    _sealed = _used;
}

}  // namespace Branwick::inline Mirrorcast
