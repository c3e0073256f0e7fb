#include "platform/io/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace Branwick::Files {
namespace {

namespace fs = std::filesystem;

class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : _number(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen())
            ::close(_number);
    }

    bool IsOpen() const { return _number >= 0; }
    int Number() const { return _number; }

private:
    int _number;
};

[[noreturn]] void Fail(std::string_view verb, const fs::path& path, std::string_view reason) {
    throw FileError(fmt::format("Cannot {} {}: {}", verb, path.string(), reason));
}

std::string LastError() {
    return std::generic_category().message(errno);
}

template <class Buffer>
Buffer ReadWhole(const fs::path& path, std::size_t sizeLimit) {
    // Without O_NONBLOCK, opening a named pipe would wait for a writer.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    struct stat status {};
    if (!file.IsOpen() || ::fstat(file.Number(), &status) != 0)
        Fail("read", path, LastError());
    if (!S_ISREG(status.st_mode))
        Fail("read", path, "not a regular file");
    if (static_cast<std::size_t>(status.st_size) > sizeLimit)
        Fail("read", path, fmt::format("larger than {} bytes", sizeLimit));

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

bool WriteAndSync(const fs::path& path, std::string_view content) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    if (!file.IsOpen())
        return false;
    while (!content.empty()) {
        const ssize_t count = ::write(file.Number(), content.data(), content.size());
        if (count >= 0)
            content.remove_prefix(static_cast<std::size_t>(count));
        else if (errno != EINTR)
            return false;
    }
    return ::fsync(file.Number()) == 0;
}

template <class Iterator>
std::vector<fs::path> Collect(const fs::path& folder, std::string_view suffix) {
    std::vector<fs::path> found;
    std::error_code error;
    for (Iterator entry(folder, fs::directory_options::skip_permission_denied, error); !error && entry != Iterator();
         entry.increment(error)) {
        if (entry->path().native().ends_with(suffix) && Exists(entry->path()))
            found.push_back(entry->path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace

bool Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::vector<std::uint8_t> ReadBytes(const fs::path& path, std::size_t sizeLimit) {
    return ReadWhole<std::vector<std::uint8_t>>(path, sizeLimit);
}

std::string ReadText(const fs::path& path, std::size_t sizeLimit) {
    return ReadWhole<std::string>(path, sizeLimit);
}

void Write(const fs::path& path, std::span<const std::uint8_t> bytes) {
    Write(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void Write(const fs::path& path, std::string_view text) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        Fail("write", path, error.message());

    // The draft's name is short and its own, so that a target of the longest legal name can be written too.
    const fs::path draft = folder / fmt::format(".draft-{}", ::gettid());
    if (!WriteAndSync(draft, text) || ::rename(draft.c_str(), path.c_str()) != 0) {
        const std::string reason = LastError();
        ::unlink(draft.c_str());
        Fail("write", path, reason);
    }

    // The rename itself only survives a power cut once the folder is on the disk.
    if (const Descriptor parent(folder, O_RDONLY | O_DIRECTORY); parent.IsOpen())
        ::fsync(parent.Number());
}

std::vector<fs::path> List(const fs::path& folder, std::string_view suffix) {
    return Collect<fs::directory_iterator>(folder, suffix);
}

std::vector<fs::path> ListRecursively(const fs::path& folder, std::string_view suffix) {
    return Collect<fs::recursive_directory_iterator>(folder, suffix);
}

bool IsPlainName(std::string_view name) {
    using namespace std::string_view_literals;
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == std::string_view::npos;
}

}  // namespace Branwick::Files
