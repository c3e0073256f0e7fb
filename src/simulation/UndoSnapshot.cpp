/*
 * Joins a snapshot's pieces, in order, into one buffer reserved at full size, so that appending
 * does not reallocate.
 */
#include "simulation/UndoSnapshot.h"

namespace Branwick::inline Server {

std::vector<std::uint8_t> UndoSnapshot::Bytes() const {
    std::size_t size = 0;
    for (const auto& piece : _pieces)
        size += piece.Size;

    std::vector<std::uint8_t> bytes;
    bytes.reserve(size);
    for (const auto& piece : _pieces)
        bytes.insert(bytes.end(), piece.Bytes().begin(), piece.Bytes().end());
    return bytes;
}

}
