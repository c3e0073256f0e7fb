// Reads the primitives of the model format from bytes that may come from anyone. It never reads past their end.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string_view>
#include <type_traits>

namespace Branwick::inline Mirrorcast {

// A stream that is not a model this program can read.
class ModelReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class EndOfDataError : public ModelReadError {
public:
    EndOfDataError() : ModelReadError("Unable to read beyond the end of the stream.") {}
};

class BinaryReader {
public:
    // Held while a nested record or type is read, so that a crafted stream cannot exhaust the stack.
    class Nesting {
    public:
        explicit Nesting(BinaryReader& reader);
        Nesting(const Nesting&) = delete;
        ~Nesting() { --_reader._depth; }

    private:
        BinaryReader& _reader;
    };

    // The bytes are not copied: they must outlive the reader and the strings it returns.
    explicit BinaryReader(std::span<const std::uint8_t> bytes);

    template <class Number>
    requires std::is_arithmetic_v<Number> Number Read() {
        if constexpr (std::is_same_v<Number, bool>) {
            return Take(1)[0] != 0;
        } else {
            Number value;
            std::memcpy(&value, Take(sizeof value).data(), sizeof value);
            return value;
        }
    }

    std::string_view ReadString();

    // The number of items that follow. Each takes at least a byte, so more than the bytes left is the end of data.
    // A negative count is an error for the first and stands for no items for the second.
    int ReadCount();
    int ReadCountOrNone();

    void Skip(std::size_t size) { Take(size); }

    // Counts the memory that what is read will take, and throws once that is far more than the stream's own size. A
    // record that a stream leaves empty costs it five bytes but takes a kilobyte or two, while a stream written here
    // spells out every field and so is larger than what it makes.
    void Allot(std::size_t size);

private:
    std::span<const std::uint8_t> Take(std::size_t size) {
        if (size > _rest.size())
            throw EndOfDataError();
        const auto taken = _rest.first(size);
        _rest = _rest.subspan(size);
        return taken;
    }
    int RequireRoomFor(int count) const;

    std::span<const std::uint8_t> _rest;
    std::size_t _allowance;  // bytes
    int _depth = 0;
};

}  // namespace Branwick::inline Mirrorcast
