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
    /// A stretch of a written stream. It never changes once written, so later streams and the undo history share it.
    using Piece = std::shared_ptr<const std::vector<std::uint8_t>>;
    using Pieces = std::vector<Piece>;

    BinaryWriter() = default;
    BinaryWriter(BinaryWriter&& other) noexcept;
    BinaryWriter& operator=(BinaryWriter&&) = delete;
    ~BinaryWriter();

    /// For a whole tree. A level runs to megabytes and is written again and again, so this writer takes over the
    /// buffer that the last one left behind, and leaves its own in turn: what is encoded anew goes into memory that is
    /// there already.
    static BinaryWriter ReusingBuffer();

    template <class Number>
    requires std::is_arithmetic_v<Number>
    void Write(Number value) { Append(&value, sizeof value); }

    void WriteCount(std::size_t count) { Write(std::int32_t(count)); }
    void WriteString(std::string_view text);

    std::size_t Size() const { return _sealedSize + _used; }
    /// The whole stream in one copy.
    std::vector<std::uint8_t> Bytes() const;
    /// The whole stream without a copy. The writer is empty afterwards.
    Pieces TakePieces();

    // Where a stretch that is to be kept begins: what comes after it starts a piece of its own.
    std::size_t Mark();
    /// The pieces written since the mark. Those of a stretch of at most BlockSize bytes are joined into one, so that
    /// the many small records of a level lie in one piece each.
    Pieces KeepSince(std::size_t mark);
    /// Continues the stream with a stretch kept before.
    void Splice(const Pieces& pieces);

    /// Set while a stretch is written that holds a record owned by another container: a change to that record does not
    /// reach the records round this stretch, so none of them may keep it.
    bool& IsUnkeepable() { return _isUnkeepable; }

    static constexpr std::size_t BlockSize = 60 * 1024;

    struct Buffer {
        std::unique_ptr<std::uint8_t[]> Data;
        std::size_t Capacity = 0;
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
    Pieces _pieces;
    std::size_t _sealedSize = 0;
    bool _leavesBuffer = false;
    bool _isUnkeepable = false;
};

}  // namespace Branwick::inline Mirrorcast
