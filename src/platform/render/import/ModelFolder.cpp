#include "platform/render/import/ModelFolder.h"

#include <assimp/MemoryIOWrapper.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <unordered_map>

#include <fmt/format.h>

#include "platform/render/Bitmap.h"

namespace Branwick {
namespace {

namespace fs = std::filesystem;

/// Reads the model and the files that it names as far as their bounds allow. Below a folder that others may write
/// to, each name is followed from the root one part at a time, and a link on the way is never followed: checking a
/// path and then opening it would let a link swapped in meanwhile lead elsewhere. Runs before the reader gives up its
/// rights, and looks into no file but to find the names of others in it.
class FileGatherer {
public:
    FileGatherer(const fs::path& root, const fs::path& way) : _root(root), _base(way.parent_path()) {
        const fs::path model = way.filename();
        _modelName = model.string();
        if (!Take(model))
            throw FileError((root / way).string() + ": the model leads out of its folder");
        ListFolder(model);
        TakeTheNamed(model);
    }

    GatheredFiles Files() && { return std::move(_files); }

private:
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

    /// The files whose names the model gives, or a file that it names gives, as they come in those files.
    void TakeTheNamed(const fs::path& model) {
        std::vector<fs::path> waiting{model};
        while (!waiting.empty()) {
            const fs::path file = waiting.front();
            waiting.erase(waiting.begin());
            const auto found = _files.Bytes.find(file);
            if (found == _files.Bytes.end() || IsPicture(file))
                continue;
            const std::string_view text(reinterpret_cast<const char*>(found->second.data()), found->second.size());
            for (const Other* other : NamedIn(text))
                if (Admit(*other) && Take(other->Name))
                    waiting.push_back(other->Name);
        }
    }

    /// Each place where the name of one of the others ends in the text, after a character that a name seldom holds,
    /// such as a quote, a slash or a space. A name is found by its extension, so the text is gone through once,
    /// however many names the folder holds; a name without one is never found.
    std::vector<const Other*> NamedIn(std::string_view text) const {
        constexpr std::size_t LongestExtension = 8;
        std::unordered_map<std::string, std::vector<const Other*>> byName;
        std::unordered_map<std::string, std::set<std::size_t>> lengthsByExtension;
        const auto know = [&](const std::string& name, const Other& other) {
            byName[name].push_back(&other);
            if (const auto dot = name.rfind('.'); dot != std::string::npos)
                lengthsByExtension[name.substr(dot)].insert(name.size());
        };
        for (const Other& other : _others) {
            const std::string name = other.Name.filename().string();
            know(name, other);
            // As a glTF's addresses give a space.
            if (name.find(' ') != std::string::npos) {
                std::string escaped;
                for (const char c : name)
                    escaped += c == ' ' ? std::string("%20") : std::string(1, c);
                know(escaped, other);
            }
        }
        const auto boundary = [](char c) {
            return static_cast<unsigned char>(c) < 0x20 ||
                   std::string_view(" \"'/\\(<>=:;,|").find(c) != std::string_view::npos;
        };
        std::vector<const Other*> named;
        std::set<const Other*> seen;
        for (std::size_t dot = text.find('.'); dot != std::string_view::npos; dot = text.find('.', dot + 1)) {
            std::size_t end = dot + 1;
            while (end < text.size() && end - dot <= LongestExtension && !boundary(text[end]) && text[end] != '.')
                ++end;
            if (end < text.size() && !boundary(text[end]))
                continue;
            const auto lengths = lengthsByExtension.find(std::string(text.substr(dot, end - dot)));
            if (lengths == lengthsByExtension.end())
                continue;
            for (const std::size_t length : lengths->second) {
                if (length > end || (length < end && !boundary(text[end - length - 1])))
                    continue;
                if (const auto found = byName.find(std::string(text.substr(end - length, length)));
                    found != byName.end())
                    for (const Other* other : found->second)
                        if (seen.insert(other).second)
                            named.push_back(other);
            }
        }
        return named;
    }

    static bool IsPicture(const fs::path& file) {
        std::string extension = file.extension().string();
        std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return std::tolower(c); });
        return extension == ".png" || extension == ".jpg" || extension == ".jpeg" || extension == ".tga" ||
               extension == ".bmp";
    }

    /// Whether a named file is within the bounds; says why not. A file larger than any may be refuses the model, one
    /// beyond what a texture or all the files together may take is left out.
    bool Admit(const Other& other) {
        if (_files.Bytes.contains(other.Name) || _files.TooLarge.contains(other.Name) ||
            _files.LeftOut.contains(other.Name))
            return false;
        const auto leaveOut = [&](const std::string& why) {
            _files.LeftOut.insert(other.Name);
            _files.Refusals.push_back(fmt::format("{}: {} is left out: {}", _modelName, other.Name.string(), why));
            return false;
        };
        if (IsPicture(other.Name) && other.Size > Bitmap::MaxFileBytes)
            return leaveOut(fmt::format("a texture may take {} MB at most", Bitmap::MaxFileBytes >> 20));
        if (other.Size <= ModelFolder::LargestFile && ++_named > ModelFolder::MostNamedFiles)
            return leaveOut(fmt::format("a model may name {} files at most", ModelFolder::MostNamedFiles));
        if (other.Size <= ModelFolder::LargestFile && other.Size > ModelFolder::MostGatheredBytes - _taken)
            return leaveOut(
                fmt::format("a model's files may take {} MB together", ModelFolder::MostGatheredBytes >> 20));
        return true;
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
            else
                _files.LeftOut.insert(name);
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
    std::string _modelName;
    std::vector<Other> _others;
    GatheredFiles _files;
    std::uintmax_t _taken = 0;
    std::size_t _named = 0;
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
