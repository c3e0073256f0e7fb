// Collects the primitives of the model format in memory: little-endian numbers and length-prefixed UTF-8 strings.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Branwick::inline Mirrorcast {

static_assert(std::endian::native == std::endian::little, "Numbers are copied to and from streams as they lie");

class BinaryWriter {
public:
    /// A stretch of a written stream, in memory that the writers share. What a piece shows never changes, so later
    /// streams and the undo history hold the pieces of the records that stayed the same. Equal pieces are the same
    /// stretch of the same memory.
    struct Piece {
        std::shared_ptr<const std::uint8_t[]> Chunk;
        std::size_t Offset = 0;
        std::size_t Size = 0;
        std::size_t ChunkSize = 0;

        std::span<const std::uint8_t> Bytes() const { return {Chunk.get() + Offset, Size}; }
        bool operator==(const Piece&) const = default;
    };
    using Pieces = std::vector<Piece>;

    BinaryWriter() = default;
    BinaryWriter(BinaryWriter&& other) noexcept;
    BinaryWriter& operator=(BinaryWriter&&) = delete;
    ~BinaryWriter();

    /// For a whole tree. A level runs to megabytes and is written again and again, so this writer goes on in the
    /// memory that the last one left room in, and leaves its own in turn.
    static BinaryWriter ReusingBuffer();

    template <class Number>
    requires std::is_arithmetic_v<Number>
    void Write(Number value) { Append(&value, sizeof value); }

    void WriteCount(std::size_t count) { Write(std::int32_t(count)); }
    void WriteString(std::string_view text);

    std::size_t Size() const { return _sealedSize + _used - _sealed; }
    /// The whole stream in one copy.
    std::vector<std::uint8_t> Bytes() const;
    /// The whole stream without a copy. The writer is empty afterwards.
    Pieces TakePieces();

    // Where a stretch that is to be kept begins: what comes after it starts a piece of its own.
    std::size_t Mark();
    /// The pieces written since the mark, into `kept`. Those that lie one after another in memory become one, and so
    /// do those of a stretch of at most BlockSize bytes, so that the many small records of a level lie in one piece
    /// each.
    void KeepSince(std::size_t mark, Pieces& kept);
    /// Continues the stream with a stretch kept before.
    void Splice(const Pieces& pieces);

    /// Set while a stretch is written that holds a record owned by another container: a change to that record does not
    /// reach the records round this stretch, so none of them may keep it.
    bool& IsUnkeepable() { return _isUnkeepable; }

    /// How much of the stream was encoded rather than spliced.
    std::size_t FreshSize() const { return Size() - _splicedSize; }
    /// Drops what has been written and writes every record anew from here on, keeping nothing of before.
    void RenewAll();
    bool RenewsAll() const { return _renewsAll; }

    /// The memory that the pieces hold, each chunk counted once.
    static std::size_t HeldBytes(const Pieces& pieces);

    // The longest stretch whose pieces are joined by a copy when they lie apart.
    static constexpr std::size_t BlockSize = 60 * 1024;
    // The most that a writer takes in one go when the stream outgrows its memory.
    static constexpr std::size_t LargestChunk = 256 * 1024;

    // Memory that pieces may share: bytes up to Used are written and never change.
    struct Buffer {
        std::shared_ptr<std::uint8_t[]> Data;
        std::size_t Capacity = 0;
        std::size_t Used = 0;
    };

private:
    // Copied in, never zero-filled first.
    void Append(const void* data, std::size_t size) {
        if (size > _buffer.Capacity - _used)
            Grow(size);
        std::memcpy(_buffer.Data.get() + _used, data, size);
        _used += size;
    }
    void Grow(std::size_t size);
    void Seal();

    Buffer _buffer;
    std::size_t _used = 0;
    std::size_t _sealed = 0;  // where the bytes begin that are in no piece yet
    Pieces _pieces;
    std::size_t _sealedSize = 0;
    std::size_t _splicedSize = 0;
    bool _leavesBuffer = false;
    bool _isUnkeepable = false;
    bool _renewsAll = false;
};

}  // namespace Branwick::inline Mirrorcast
