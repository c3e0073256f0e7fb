/*
 * Reads whole files and replaces them through a synced draft that is renamed over the target. The
 * functions ending in Below walk from a root folder one descriptor at a time, so that each check
 * holds for the very folder the next step uses; the others open ordinary paths. Both kinds meet in
 * ReadWhole for reading and in WriteInto for writing. Failures become FileError through Fail,
 * mostly with the reason taken from errno, while the listing functions and RemoveDrafts swallow
 * theirs.
 */
#include "platform/io/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <system_error>
#include <utility>

namespace Branwick::Files {
namespace {

namespace fs = std::filesystem;

/// A write past the limit on a file's size that the shell may set would end the whole game. Ignored, that signal
/// leaves the write failing as on a full disk, which every writer reports and the player is told of.
[[maybe_unused]] const bool sizeLimitSignalIgnored = (std::signal(SIGXFSZ, SIG_IGN), true);

// Owns one file descriptor and closes it on destruction; -1 stands for none. The constructors do
// not throw when opening fails, so callers test IsOpen() while errno still tells why.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : _number(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    /// A name within an open folder.
    Descriptor(const Descriptor& folder, const fs::path& name, int flags)
        : _number(::openat(folder.Number(), name.c_str(), flags | O_CLOEXEC, 0666)) {}
    /// Takes over one that is open already.
    explicit Descriptor(int number) : _number(number) {}
    Descriptor(Descriptor&& other) noexcept : _number(std::exchange(other._number, -1)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    // Swapping leaves the old descriptor with `other`, whose destructor closes it.
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(_number, other._number);
        return *this;
    }
    ~Descriptor() {
        if (IsOpen())
            ::close(_number);
    }

    bool IsOpen() const { return _number >= 0; }
    int Number() const { return _number; }
    // Hands the descriptor to the caller, who must close it from then on.
    int Release() { return std::exchange(_number, -1); }

private:
    int _number;
};

[[noreturn]] void Fail(std::string_view verb, const fs::path& path, std::string_view reason) {
    throw FileError(fmt::format("Cannot {} {}: {}", verb, path.string(), reason));
}

// Call this before anything else that may set errno, cleanup included.
std::string LastError() {
    return std::generic_category().message(errno);
}

/// Without O_NONBLOCK, opening a named pipe would wait for a writer.
constexpr int ReadFlags = O_RDONLY | O_NONBLOCK;

/// `path` names the file in messages.
template <class Buffer>
Buffer ReadWhole(const Descriptor& file, const fs::path& path, std::size_t sizeLimit) {
    // The checks ask the open descriptor rather than the path, so they concern the same file that
    // is read below. If opening failed, fstat is skipped and errno is still that of the open.
    struct stat status {};
    if (!file.IsOpen() || ::fstat(file.Number(), &status) != 0)
        Fail("read", path, LastError());
    if (!S_ISREG(status.st_mode))
        Fail("read", path, "not a regular file");
    // A file of exactly sizeLimit bytes is accepted.
    if (static_cast<std::size_t>(status.st_size) > sizeLimit)
        Fail("read", path, fmt::format("larger than {} bytes", sizeLimit));

    // The size is fixed here: what is appended to the file later is not read. If the file shrinks,
    // say from 100 bytes to 60, the read after byte 60 returns 0, the buffer is cut to 60 and the
    // loop ends.
    Buffer content(static_cast<std::size_t>(status.st_size), 0);
    for (std::size_t done = 0; done < content.size();) {
        const ssize_t count = ::read(file.Number(), content.data() + done, content.size() - done);
        if (count > 0)
            done += static_cast<std::size_t>(count);
        else if (count == 0)
            content.resize(done);
        else if (errno != EINTR)
            Fail("read", path, LastError());
    }
    return content;
}

// Returns false on failure with the reason in errno. O_TRUNC empties a leftover draft of the same
// name, and O_NOFOLLOW refuses a link planted there.
bool WriteAndSync(const Descriptor& folder, const fs::path& name, std::string_view content) {
    const Descriptor file(folder, name, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    if (!file.IsOpen())
        return false;
    // One write may take only part of the content, so the view shrinks by what was taken. A call
    // interrupted by a signal is simply repeated.
    while (!content.empty()) {
        const ssize_t count = ::write(file.Number(), content.data(), content.size());
        if (count >= 0)
            content.remove_prefix(static_cast<std::size_t>(count));
        else if (errno != EINTR)
            return false;
    }
    // The content must be on the disk before the caller renames the draft; otherwise a power cut
    // could leave the target's name on an incomplete file.
    return ::fsync(file.Number()) == 0;
}

/// The draft's name is short and its own, so that a target of the longest legal name can be written too.
constexpr std::string_view DraftPrefix = ".draft-";

/// Replaces the file of that name in the open folder; `path` names it in messages.
void WriteInto(const Descriptor& folder, const fs::path& name, std::string_view text, const fs::path& path) {
    // The thread's number keeps apart the drafts of threads that write into one folder at the same
    // time.
    const std::string draft = fmt::format("{}{}", DraftPrefix, ::gettid());
    // The rename happens only after a successful sync. Both names are in the same open folder, so
    // it replaces the target in one step; if the target is a link, the link itself is replaced,
    // not the file it points to.
    if (!WriteAndSync(folder, draft, text) ||
        ::renameat(folder.Number(), draft.c_str(), folder.Number(), name.c_str()) != 0) {
        // Taken first, because removing the draft may change errno.
        const std::string reason = LastError();
        ::unlinkat(folder.Number(), draft.c_str(), 0);
        Fail("write", path, reason);
    }
    // The rename itself only survives a power cut once the folder is on the disk.
    ::fsync(folder.Number());
}

/// The folder that `relative` names below the root, opened one name at a time without following a link, so that
/// nobody who can write below the root can lead the caller elsewhere. Missing folders are made when asked for.
/// `whole` names the file in messages.
Descriptor OpenBelow(const fs::path& root, const fs::path& relative, bool create, std::string_view verb,
                     const fs::path& whole) {
    // Opened without O_NOFOLLOW, so the root itself may be a link.
    Descriptor folder(root, O_RDONLY | O_DIRECTORY);
    if (!folder.IsOpen())
        Fail(verb, whole, LastError());
    // An empty `relative` skips the loop and yields the root. An absolute path such as "/a" starts
    // with the name "/", and "a/" ends with an empty one, so both are refused.
    for (const fs::path& name : relative) {
        if (!IsPlainName(name.native()))
            Fail(verb, whole, "the path leads out of its folder");
        // A name that already exists is no error here: the open below decides whether it really is
        // a folder.
        if (create && ::mkdirat(folder.Number(), name.c_str(), 0777) != 0 && errno != EEXIST)
            Fail(verb, whole, LastError());
        Descriptor inner(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
        if (!inner.IsOpen())
            Fail(verb, whole, errno == ELOOP || errno == ENOTDIR ? "a link or a file is in the way" : LastError());
        // The swap leaves the outer folder in `inner`, which closes it at the end of this round,
        // so at most two folders are open at once.
        folder = std::move(inner);
    }
    return folder;
}

Descriptor OpenFileBelow(const fs::path& root, const fs::path& relative) {
    const fs::path whole = root / relative;
    // OpenBelow only gets the parent path, so the last name has to be checked here.
    if (!IsPlainName(relative.filename().native()))
        Fail("read", whole, "the path leads out of its folder");
    // The temporary folder lives until the file has been opened from it; the file's descriptor
    // does not need it afterwards.
    Descriptor file(OpenBelow(root, relative.parent_path(), false, "read", whole), relative.filename(),
                    ReadFlags | O_NOFOLLOW);
    if (!file.IsOpen())
        Fail("read", whole, errno == ELOOP ? "the file is a link" : LastError());
    return file;
}

template <class Buffer>
Buffer ReadBelow(const fs::path& root, const fs::path& relative, std::size_t sizeLimit) {
    return ReadWhole<Buffer>(OpenFileBelow(root, relative), root / relative, sizeLimit);
}

// Iterator decides whether subfolders are searched. An error, such as a missing folder, ends the
// loop, and what was found so far is returned. An empty suffix matches every name.
template <class Iterator>
std::vector<fs::path> Collect(const fs::path& folder, std::string_view suffix) {
    std::vector<fs::path> found;
    std::error_code error;
    for (Iterator entry(folder, fs::directory_options::skip_permission_denied, error); !error && entry != Iterator();
         entry.increment(error)) {
        if (entry->path().native().ends_with(suffix) && Exists(entry->path()))
            found.push_back(entry->path());
    }
    // Directory iterators give no particular order, so sorting makes the result repeatable.
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace

bool Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::vector<std::uint8_t> ReadBytes(const fs::path& path, std::size_t sizeLimit) {
    return ReadWhole<std::vector<std::uint8_t>>(Descriptor(path, ReadFlags), path, sizeLimit);
}

std::string ReadText(const fs::path& path, std::size_t sizeLimit) {
    return ReadWhole<std::string>(Descriptor(path, ReadFlags), path, sizeLimit);
}

std::vector<std::uint8_t> ReadBytesBelow(const fs::path& root, const fs::path& relative, std::size_t sizeLimit) {
    return ReadBelow<std::vector<std::uint8_t>>(root, relative, sizeLimit);
}

std::string ReadTextBelow(const fs::path& root, const fs::path& relative, std::size_t sizeLimit) {
    return ReadBelow<std::string>(root, relative, sizeLimit);
}

// If OpenBelow throws, no descriptor has been taken over yet, so there is nothing for the
// destructor to close.
FolderBelow::FolderBelow(const fs::path& root, const fs::path& relative)
    : _path(root / relative), _descriptor(OpenBelow(root, relative, false, "read", root / relative).Release()) {}

FolderBelow::~FolderBelow() {
    ::close(_descriptor);
}

std::string FolderBelow::ReadText(const fs::path& name, std::size_t sizeLimit) const {
    const fs::path whole = _path / name;
    if (!IsPlainName(name.native()))
        Fail("read", whole, "the path leads out of its folder");
    // Opened relative to the kept descriptor, so the same folder is read even if it has been
    // renamed or replaced since. _path serves only for messages.
    const Descriptor file(::openat(_descriptor, name.c_str(), ReadFlags | O_NOFOLLOW | O_CLOEXEC));
    if (!file.IsOpen())
        Fail("read", whole, errno == ELOOP ? "the file is a link" : LastError());
    return ReadWhole<std::string>(file, whole, sizeLimit);
}

void Write(const fs::path& path, std::span<const std::uint8_t> bytes) {
    Write(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void Write(const fs::path& path, std::string_view text) {
    // A bare name such as "save.txt" has no parent, and an empty path could not be opened as a
    // folder.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        Fail("write", path, error.message());
    const Descriptor parent(folder, O_RDONLY | O_DIRECTORY);
    if (!parent.IsOpen())
        Fail("write", path, LastError());
    WriteInto(parent, path.filename(), text, path);
}

void RemoveDrafts(const fs::path& folder) {
    std::error_code error;
    // The drafts are collected first and removed afterwards, so that the folders do not change
    // while they are being iterated.
    std::vector<fs::path> drafts;
    for (fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
         !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        if (entry->path().filename().native().starts_with(DraftPrefix) && entry->is_regular_file(error))
            drafts.push_back(entry->path());
    }
    for (const fs::path& draft : drafts)
        fs::remove(draft, error);
}

void WriteBelow(const fs::path& root, const fs::path& relative, std::span<const std::uint8_t> bytes) {
    WriteBelow(root, relative, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void WriteBelow(const fs::path& root, const fs::path& relative, std::string_view text) {
    // Checked before OpenBelow, which creates folders, so that a bad file name leaves none behind.
    if (!IsPlainName(relative.filename().native()))
        Fail("write", root / relative, "the path leads out of its folder");
    const fs::path whole = root / relative;
    WriteInto(OpenBelow(root, relative.parent_path(), true, "write", whole), relative.filename(), text, whole);
}

// Unlike the helper of the same name, this opens a file and gives up its descriptor. Until
// Release, the local object closes it if a check fails.
int OpenBelow(const fs::path& root, const fs::path& relative) {
    Descriptor file = OpenFileBelow(root, relative);
    struct stat status {};
    if (::fstat(file.Number(), &status) != 0 || !S_ISREG(status.st_mode))
        Fail("read", root / relative, "not a regular file");
    // Opened without waiting for a writer, it is read as any file is.
    ::fcntl(file.Number(), F_SETFL, ::fcntl(file.Number(), F_GETFL) & ~O_NONBLOCK);
    return file.Release();
}

fs::path Below(const fs::path& root, const fs::path& relative) {
    const fs::path whole = root / relative;
    fs::path reached = root;
    for (const fs::path& name : relative) {
        if (!IsPlainName(name.native()))
            Fail("use", whole, "the path leads out of its folder");
        reached /= name;
        std::error_code error;
        // A name that does not exist yet is not a link, so paths still to be created pass.
        if (fs::is_symlink(reached, error))
            Fail("use", whole, "a link is in the way");
    }
    return whole;
}

std::vector<fs::path> List(const fs::path& folder, std::string_view suffix) {
    return Collect<fs::directory_iterator>(folder, suffix);
}

std::vector<fs::path> ListRecursively(const fs::path& folder, std::string_view suffix) {
    return Collect<fs::recursive_directory_iterator>(folder, suffix);
}

bool IsPlainName(std::string_view name) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the zero byte in the set, where a plain C string would end before it.
    // The backslash is refused too, although Linux allows it in names; "..." passes.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == std::string_view::npos;
}

}  // namespace Branwick::Files
