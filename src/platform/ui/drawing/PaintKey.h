// Everything that a graphic's picture depends on, written down. While it reads the same from one frame to the next,
// what was painted last can be shown again.
#pragma once

#include <cstddef>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Branwick {

class PaintKey {
public:
    /// Plain values only, without padding, whose bytes tell them apart.
    template <class... Plain>
    void Add(const Plain&... values) {
        static_assert(((std::is_standard_layout_v<Plain>)&&...));
        (AddBytes(&values, sizeof(values)), ...);
    }
    void AddText(std::string_view text) {
        Add(text.size());
        AddBytes(text.data(), text.size());
    }

    void Clear() { _bytes.clear(); }
    bool operator==(const PaintKey&) const = default;

private:
    void AddBytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const std::byte*>(data);
        _bytes.insert(_bytes.end(), bytes, bytes + size);
    }

    std::vector<std::byte> _bytes;
};

}
