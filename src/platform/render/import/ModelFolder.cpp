#include "platform/render/import/ModelFolder.h"

#include <assimp/MemoryIOWrapper.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace Branwick {
namespace {

namespace fs = std::filesystem;

/// Reads the model's folder as far as its bounds allow, taking the model first. Below a folder that others may write
/// to, each name is followed from the root one part at a time, and a link on the way is never followed: checking a
/// path and then opening it would let a link swapped in meanwhile lead elsewhere. Runs before the reader gives up its
/// rights, and looks into no file but to find the names of others in it.
class FileGatherer {
public:
    FileGatherer(const fs::path& root, const fs::path& way) : _root(root), _base(way.parent_path()) {
        const fs::path model = way.filename();
        if (!Take(model))
            throw FileError((root / way).string() + ": the model leads out of its folder");
        ListFolder(model);
        const bool all = std::ranges::all_of(_others, [this](const Other& other) { return Fits(other); }) &&
                         TotalOfOthers() <= ModelFolder::MostGatheredBytes - _taken;
        if (!all)
            TakeTheNamed(model);
        for (const Other& other : _others)
            if (Fits(other))
                Take(other.Name);
    }

    GatheredFiles Files() && { return std::move(_files); }

private:
    /// Where a file names others: a glTF's or a material library's text, an OBJ's head, a COLLADA's image library.
    static constexpr std::size_t NamesWithin = 4U << 20;

    struct Other {
        fs::path Name;
        std::uintmax_t Size;
    };

    /// An author may fill the folder with files, so only so many names are looked at, and only so deep.
    void ListFolder(const fs::path& model) {
        constexpr std::size_t MostNames = 4096;
        constexpr int MostDepth = 8;
        const fs::path folder = _root / _base;
        std::error_code error;
        std::size_t names = 0;
        for (fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error), end;
             !error && entry != end && ++names <= MostNames; entry.increment(error)) {
            if (entry.depth() >= MostDepth)
                entry.disable_recursion_pending();
            std::error_code unknown;
            const fs::path name = entry->path().lexically_relative(folder);
            if (name != model && entry->symlink_status(unknown).type() == fs::file_type::regular)
                _others.push_back({name, entry->file_size(unknown)});
        }
        std::ranges::sort(_others, {}, &Other::Name);
    }

    bool Fits(const Other& other) const {
        return other.Size > ModelFolder::LargestFile || other.Size <= ModelFolder::MostGatheredBytes - _taken;
    }

    std::uintmax_t TotalOfOthers() const {
        std::uintmax_t total = 0;
        for (const Other& other : _others)
            total += other.Size <= ModelFolder::LargestFile ? other.Size : 0;
        return total;
    }

    /// When the folder holds more than fits, the files whose names the model gives, or a file that it names gives,
    /// come before the rest.
    void TakeTheNamed(const fs::path& model) {
        std::vector<fs::path> waiting{model};
        while (!waiting.empty()) {
            const auto found = _files.Bytes.find(waiting.back());
            waiting.pop_back();
            if (found == _files.Bytes.end())
                continue;
            const std::string_view text(reinterpret_cast<const char*>(found->second.data()),
                                        std::min(found->second.size(), NamesWithin));
            for (const Other& other : _others) {
                if (!_files.Bytes.contains(other.Name) && Fits(other) &&
                    text.find(other.Name.filename().string()) != std::string_view::npos && Take(other.Name))
                    waiting.push_back(other.Name);
            }
        }
    }

    /// False for a file that is missing, is no regular file or lies beyond a link.
    bool Take(const fs::path& name) {
        if (_files.Bytes.contains(name) || _files.TooLarge.contains(name))
            return true;
        const int file = [&] {
            try {
                return Files::OpenBelow(_root, _base / name);
            } catch (const FileError&) {
                return -1;
            }
        }();
        struct stat status {};
        if (file < 0 || fstat(file, &status) != 0) {
            if (file >= 0)
                close(file);
            return false;
        }
        const auto size = static_cast<std::uintmax_t>(status.st_size);
        // It may have grown since the folder was listed.
        if (size > ModelFolder::LargestFile || size > ModelFolder::MostGatheredBytes - _taken) {
            close(file);
            if (size > ModelFolder::LargestFile)
                _files.TooLarge.insert(name);
            return size > ModelFolder::LargestFile;
        }
        std::vector<std::uint8_t> bytes(size);
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t count = read(file, bytes.data() + done, bytes.size() - done);
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0)
                break;
            done += static_cast<std::size_t>(count);
        }
        close(file);
        bytes.resize(done);
        _taken += bytes.size();
        _files.Bytes.emplace(name, std::move(bytes));
        return true;
    }

    fs::path _root, _base;
    std::vector<Other> _others;
    GatheredFiles _files;
    std::uintmax_t _taken = 0;
};

}

// A file too large for any model is not opened, and is named for the refusal.
Assimp::IOStream* ModelFolder::Open(const char* name, const char*) {
    const auto relative = RelativeOf(name);
    if (relative && _files.TooLarge.contains(*relative))
        _tooLarge = relative->filename().string();
    const auto found = relative ? _files.Bytes.find(*relative) : _files.Bytes.end();
    if (found == _files.Bytes.end())
        return nullptr;
    Use(name);
    _sizes[*relative] = found->second.size();
    return new Assimp::MemoryIOStream(found->second.data(), found->second.size());
}

void ModelFolder::Close(Assimp::IOStream* file) {
    delete file;
}

GatheredFiles GatherFiles(const fs::path& root, const fs::path& way) {
    return FileGatherer(root, way).Files();
}

}
