// Everything that a graphic's picture depends on, written down anew for each frame over what was written for the last,
// and compared with it on the way. While it reads the same, what was painted last can be shown again.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Branwick {

class PaintKey {
public:
    void Restart() {
        _written = 0;
        _same = true;
    }
    /// Plain values, whose bytes tell them apart. They are written one after the other, and compared all at once.
    template <class... Plain>
    void Add(const Plain&... values) {
        static_assert(((std::is_standard_layout_v<Plain>)&&...));
        std::array<std::byte, (sizeof(Plain) + ...)> bytes;
        std::byte* at = bytes.data();
        ((std::memcpy(at, &values, sizeof(values)), at += sizeof(values)), ...);
        AddBytes(bytes.data(), bytes.size());
    }
    void AddText(std::string_view text) {
        Add(text.size());
        AddBytes(text.data(), text.size());
    }
    /// Whether what was written since `Restart` differs from what was written before it.
    bool Changed() {
        const bool changed = !_same || _written != _length;
        _length = _written;
        return changed;
    }

private:
    void AddBytes(const void* data, std::size_t size) {
        if (_written + size > _bytes.size())
            _bytes.resize(std::max(_bytes.size() * 2, _written + size));
        std::byte* at = _bytes.data() + _written;
        const bool same = _same && _written + size <= _length && std::memcmp(at, data, size) == 0;
        if (!same) {
            _same = false;
            std::memcpy(at, data, size);
        }
        _written += size;
    }

    std::vector<std::byte> _bytes;
    std::size_t _written = 0;
    std::size_t _length = 0;
    bool _same = true;
};

}
