// A bundle is one file that holds named assets in a fixed order (a zip archive).
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace Branwick {

/// What was read from a bundle stays usable after the bundle is gone. Every failure throws FileError.
class Bundle {
public:
    struct Asset {
        std::string Name;
        std::vector<std::uint8_t> Bytes;
    };

    /// All that one bundle may unpack, however often its record names an asset.
    static constexpr std::size_t DefaultUnpackLimit = 256U << 20;
    static constexpr std::size_t NoLargest = static_cast<std::size_t>(-1);

    explicit Bundle(std::filesystem::path path, std::size_t unpackLimit = DefaultUnpackLimit);

    /// The same assets always give the same bytes.
    static void Write(const std::filesystem::path& path, const std::vector<Asset>& assets);

    const std::filesystem::path& Path() const { return _path; }
    /// In the order in which they were packed.
    const std::vector<std::string>& AssetNames() const { return _names; }

    /// Throws once this and what was read before it together pass the unpack limit, or when the asset alone is larger
    /// than `largest`, before any of it is unpacked.
    std::vector<std::uint8_t> ReadBytes(std::string_view name, std::size_t largest = NoLargest) const;
    std::string ReadText(std::string_view name, std::size_t largest = NoLargest) const;

private:
    std::filesystem::path _path;
    std::unique_ptr<zip, void (*)(zip*)> _archive;
    std::vector<std::string> _names;
    std::size_t _unpackLimit;
    mutable std::size_t _unpacked = 0;
};

}  // namespace Branwick
