/*
 * Reads named entries from a zip archive and packs lists of assets into new ones. The constructor
 * opens the archive and collects its names once; ReadBytes then finds an entry by name, checks its
 * declared size against both limits and unpacks it. ReadText goes through ReadBytes, so both draw
 * on the same running total. Write builds the whole archive in memory before Files::Write touches
 * the disk, so a failure while packing leaves an existing file as it was.
 */
#include "platform/io/Bundle.h"

#include "platform/io/Files.h"

#include <fmt/format.h>
#include <zip.h>

#include <algorithm>

namespace Branwick {
namespace {

/// Stands in for the time of packing, which would make every build's bundle different.
constexpr std::time_t PackingTime = 1'000'000'000;

/// An asset is unpacked in pieces of this size, so that memory follows the bytes that really arrive.
constexpr std::size_t UnpackPiece = 1U << 20;

[[noreturn]] void Fail(const std::filesystem::path& path, std::string_view problem) {
    throw FileError(fmt::format("Bundle {}: {}", path.string(), problem));
}

zip* Open(const std::filesystem::path& path) {
    int code = 0;
    if (zip* archive = zip_open(path.c_str(), ZIP_RDONLY, &code))
        return archive;
    Fail(path, code == ZIP_ER_NOENT ? "the file is missing" : "the file is not a readable bundle");
}

bool Add(zip* archive, const Bundle::Asset& asset) {
    // The final 0 means that libzip neither copies nor frees the bytes. They are read when the
    // archive is closed, so the assets must live until then.
    zip_source_t* content = zip_source_buffer(archive, asset.Bytes.data(), asset.Bytes.size(), 0);
    const zip_int64_t index = content ? zip_file_add(archive, asset.Name.c_str(), content, ZIP_FL_ENC_UTF_8) : -1;
    // Once an entry is added, the archive owns its source; only after a failure is it still ours
    // to free.
    if (index < 0) {
        zip_source_free(content);
        return false;
    }
    return zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), PackingTime, 0) == 0;
}

/// Packs in memory, so that the file can be replaced like any other.
std::vector<std::uint8_t> Pack(const std::filesystem::path& path, const std::vector<Bundle::Asset>& assets) {
    const std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> memory(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    zip* archive = zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr);
    if (!archive)
        Fail(path, "out of memory");
    // The archive takes over one reference to the source and drops it on closing. This second one
    // keeps the packed bytes alive for reading back below, and is the one that `memory` releases.
    zip_source_keep(memory.get());

    const auto add = [archive](const Bundle::Asset& asset) { return Add(archive, asset); };
    if (!std::all_of(assets.begin(), assets.end(), add) || zip_close(archive) != 0) {
        // The message belongs to the archive, so it is copied before the archive is discarded. A
        // failed zip_close leaves the archive open, which is why it still has to be discarded.
        const std::string reason = zip_strerror(archive);
        zip_discard(archive);
        Fail(path, reason);
    }

    zip_stat_t status;
    if (zip_source_stat(memory.get(), &status) != 0 || zip_source_open(memory.get()) != 0)
        Fail(path, "there is nothing to pack");
    std::vector<std::uint8_t> bytes(status.size);
    zip_source_read(memory.get(), bytes.data(), bytes.size());
    zip_source_close(memory.get());
    return bytes;
}

}  // namespace

// Open reads _path, not the moved-from parameter, which relies on _path being declared before
// _archive.
Bundle::Bundle(std::filesystem::path path, std::size_t unpackLimit)
    : _path(std::move(path)), _archive(Open(_path), zip_discard), _unpackLimit(unpackLimit) {
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(_archive.get(), 0));
    for (zip_uint64_t index = 0; index < count; ++index) {
        if (const char* name = zip_get_name(_archive.get(), index, 0))
            _names.emplace_back(name);
    }
}

void Bundle::Write(const std::filesystem::path& path, const std::vector<Asset>& assets) {
    Files::Write(path, Pack(path, assets));
}

std::vector<std::uint8_t> Bundle::ReadBytes(std::string_view name, std::size_t largest) const {
    zip_stat_t status;
    if (zip_stat(_archive.get(), std::string(name).c_str(), 0, &status) != 0 || !(status.valid & ZIP_STAT_SIZE))
        Fail(_path, fmt::format("there is no asset \"{}\"", name));
    if (status.size > largest)
        Fail(_path, fmt::format("\"{}\" is larger than the {} bytes that it may have", name, largest));
    // _unpacked never exceeds the limit, so the subtraction cannot wrap, as adding the two sizes
    // could.
    if (status.size > _unpackLimit - _unpacked)
        Fail(_path,
             fmt::format("\"{}\" would take it past the {} bytes that one bundle may unpack", name, _unpackLimit));

    // The size in the archive is only its word. Reading goes on until the library reaches the end and verifies the
    // checksum, and stops as soon as there is more than the archive said.
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(_archive.get(), status.index, 0),
                                                                 zip_fclose);
    if (!file)
        Fail(_path, fmt::format("\"{}\" is damaged", name));
    std::vector<std::uint8_t> bytes;
    for (;;) {
        const std::size_t done = bytes.size();
        // Asks for up to one byte more than declared, so that surplus data shows. For a declared
        // size of 3, the first read asks for 4 bytes and gets 3; the next asks for 1 and gets 0,
        // which ends the loop.
        bytes.resize(done + std::min<std::size_t>(UnpackPiece, status.size + 1 - done));
        const zip_int64_t count = zip_fread(file.get(), bytes.data() + done, bytes.size() - done);
        if (count < 0 || done + static_cast<std::size_t>(count) > status.size)
            Fail(_path, fmt::format("\"{}\" is damaged", name));
        bytes.resize(done + static_cast<std::size_t>(count));
        if (count == 0)
            break;
    }
    if (bytes.size() != status.size)
        Fail(_path, fmt::format("\"{}\" is damaged", name));
    // Only complete reads count, and reading the same asset twice counts twice.
    _unpacked += bytes.size();
    return bytes;
}

std::string Bundle::ReadText(std::string_view name, std::size_t largest) const {
    const std::vector<std::uint8_t> bytes = ReadBytes(name, largest);
    return {bytes.begin(), bytes.end()};
}

}  // namespace Branwick
