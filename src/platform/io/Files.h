// Whole-file reading, and the one way in which a file that matters is written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Branwick {

/// A file could not be read or written. The message names the file and the reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace Files {

inline constexpr std::size_t DefaultSizeLimit = 256U << 20;

/// Whether a regular file is there. Never throws.
bool Exists(const std::filesystem::path& path);

/// Both throw FileError when the file is missing, unreadable or larger than the limit.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path, std::size_t sizeLimit = DefaultSizeLimit);
std::string ReadText(const std::filesystem::path& path, std::size_t sizeLimit = DefaultSizeLimit);

/// Replaces the file in one step, creating its folders: after a crash or a full disk it holds either
/// the old content or the new. Throws FileError.
void Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
void Write(const std::filesystem::path& path, std::string_view text);

/// Removes the drafts that writes cut short by a crash left in the folder and below it. Only for a folder that no
/// other process writes to meanwhile: a draft being written would go too. Never throws.
void RemoveDrafts(const std::filesystem::path& folder);

/// For a folder that others may write to, such as one that players share. The relative path is followed from the
/// root one name at a time, and a link on the way, or a name that leads out, is refused: another player could
/// otherwise have the game read or replace any file of this one's. Links in the root's own path are followed.
/// They throw FileError, and write as Write does, creating the folders on the way.
std::vector<std::uint8_t> ReadBytesBelow(const std::filesystem::path& root, const std::filesystem::path& relative,
                                         std::size_t sizeLimit);
std::string ReadTextBelow(const std::filesystem::path& root, const std::filesystem::path& relative,
                          std::size_t sizeLimit);
void WriteBelow(const std::filesystem::path& root, const std::filesystem::path& relative,
                std::span<const std::uint8_t> bytes);
void WriteBelow(const std::filesystem::path& root, const std::filesystem::path& relative, std::string_view text);
/// The regular file, opened as ReadBytesBelow opens it, for reading as the caller likes: the descriptor is the
/// caller's to close. Throws FileError.
int OpenBelow(const std::filesystem::path& root, const std::filesystem::path& relative);
/// A folder below a root, opened as ReadTextBelow opens the folders on its way, whose files are then read by their
/// names alone, each without following a link: the files of one folder cost one walk from the root between them.
class FolderBelow {
public:
    /// Throws FileError.
    FolderBelow(const std::filesystem::path& root, const std::filesystem::path& relative);
    FolderBelow(const FolderBelow&) = delete;
    FolderBelow& operator=(const FolderBelow&) = delete;
    ~FolderBelow();

    /// A plain name in the folder; throws as ReadTextBelow does.
    std::string ReadText(const std::filesystem::path& name, std::size_t sizeLimit) const;

private:
    std::filesystem::path _path;
    int _descriptor;
};

/// The whole path, after making sure that no name on the way from the root is a link or leads out; throws FileError.
/// What is done with it then follows links again, so the caller must not mind a link made in the meantime.
std::filesystem::path Below(const std::filesystem::path& root, const std::filesystem::path& relative);

/// The regular files of a folder whose names end in the suffix, sorted; none when there is no such folder.
std::vector<std::filesystem::path> List(const std::filesystem::path& folder, std::string_view suffix = {});
std::vector<std::filesystem::path> ListRecursively(const std::filesystem::path& folder, std::string_view suffix = {});

/// Whether a name from outside stays inside the folder it is appended to: one non-empty path
/// component other than "." and "..".
bool IsPlainName(std::string_view name);

}  // namespace Files
}  // namespace Branwick
