/*
 * Holds what lists of any element type share: version numbers, the index error and the parsing of
 * an index.
 */
#include "model_framework/model/ListModelProperty.h"

#include "model_framework/format/ValueText.h"

#include <fmt/format.h>

#include <atomic>
#include <stdexcept>

namespace Branwick::inline Mirrorcast {

std::uint64_t NextListVersion() {
    // Relaxed order is enough, as fetch_add alone makes each number unique.
    static std::atomic<std::uint64_t> last = 0;
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

void RefuseListIndex(int index, int count) {
    throw std::out_of_range(fmt::format("Index {} is outside a list of {}.", index, count));
}

std::optional<int> ParseListIndex(std::string_view segment, int count) {
    // With a count of 3, "2" gives 2, while "3" and "-1" give nothing.
    int index = 0;
    if (ValueText::ParseInto(segment, index) != std::errc() || index < 0 || index >= count)
        return std::nullopt;
    return index;
}

}  // namespace Branwick::inline Mirrorcast
