#include "simulation/UndoSnapshot.h"

namespace Branwick::inline Server {

std::vector<std::uint8_t> UndoSnapshot::Bytes() const {
    std::size_t size = 0;
    for (const auto& piece : _pieces)
        size += piece->size();

    std::vector<std::uint8_t> bytes;
    bytes.reserve(size);
    for (const auto& piece : _pieces)
        bytes.insert(bytes.end(), piece->begin(), piece->end());
    return bytes;
}

}
