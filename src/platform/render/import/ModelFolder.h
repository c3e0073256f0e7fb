// A user-made model's files, read into memory with the game's rights before its reader gives them up, and the reader
// library's way to them there: the reader may open nothing itself, and a name that leads out of the model's folder
// finds nothing.
#pragma once

#include <assimp/IOSystem.hpp>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/io/Files.h"

namespace Branwick {

/// The model and the files it names, read into memory before its reader starts: the reader may open nothing itself.
/// Names are relative to the model's folder.
struct GatheredFiles {
    std::map<std::filesystem::path, std::vector<std::uint8_t>> Bytes;
    /// Those left out for being larger than any model needs, which refuse the model.
    std::set<std::filesystem::path> TooLarge;
    /// Those left out for the bounds of a texture or of all the files together, which the model is read without.
    std::set<std::filesystem::path> LeftOut;
    /// Why, one line for each, for the log.
    std::vector<std::string> Refusals;
};

/// Reads the model at `way` below `root`, and the files beside it that it names, or that a file it names names, as
/// far as the bounds allow. Nothing else in the folder is read.
GatheredFiles GatherFiles(const std::filesystem::path& root, const std::filesystem::path& way);

/// The importer's way to the model's files, all in memory. A name that the model gives is found within its folder,
/// whether the reader library gives it from the folder or in whole; a name that leads out finds nothing.
class ModelFolder final : public Assimp::IOSystem {
public:
    /// For the model file and each file that it names, such as a glTF's buffers or an OBJ's materials. A model of two
    /// million vertices, as many as any may have, takes some 40 MB.
    static constexpr std::uintmax_t LargestFile = 64U << 20;
    /// All that a model's files may take in memory together, read before the reading starts: the largest model and
    /// textures of all the pixels that a model may have.
    static constexpr std::uintmax_t MostGatheredBytes = 128U << 20;
    /// Files that a model may name: one texture for each material it may have.
    static constexpr std::size_t MostNamedFiles = 256;

    /// `folder` is where the model seems to lie, so that the library's messages name its files as the player knows
    /// them.
    ModelFolder(const GatheredFiles& files, std::filesystem::path folder, std::filesystem::path model,
                std::vector<std::string>& used)
        : _files(files), _folder(std::move(folder)), _model(_folder / model), _used(used) {}

    /// A file that Find gave.
    std::span<const std::uint8_t> Read(const std::filesystem::path& file, std::size_t sizeLimit) const {
        const auto found = _files.Bytes.find(file.lexically_relative(_folder));
        if (found == _files.Bytes.end() || found->second.size() > sizeLimit)
            throw FileError(file.filename().string() + ": it is larger than it may be");
        return found->second;
    }

    std::optional<std::filesystem::path> RelativeOf(std::string name) const {
        std::ranges::replace(name, '\\', '/');
        std::filesystem::path path(name);
        if (path.is_relative())
            path = _folder / path;
        const std::filesystem::path relative = path.lexically_normal().lexically_relative(_folder);
        if (relative.empty() || relative == "." || *relative.begin() == "..")
            return std::nullopt;
        return relative;
    }

    /// None for what is missing or lies outside, also by way of a link.
    std::optional<std::filesystem::path> Find(const std::string& name) const {
        const auto relative = RelativeOf(name);
        if (!relative || (!_files.Bytes.contains(*relative) && !_files.TooLarge.contains(*relative) &&
                          !_files.LeftOut.contains(*relative)))
            return std::nullopt;
        return _folder / *relative;
    }

    std::optional<std::filesystem::path> Use(const std::string& name) {
        auto file = Find(name);
        // What was left out is not used, and is not published with the model.
        if (file && *file != _model && _files.Bytes.contains(file->lexically_relative(_folder))) {
            const std::string relative = file->lexically_relative(_folder);
            if (std::ranges::find(_used, relative) == _used.end())
                _used.push_back(relative);
        }
        return file;
    }

    bool Exists(const char* name) const override { return Find(name).has_value(); }
    char getOsSeparator() const override { return '/'; }
    Assimp::IOStream* Open(const char* name, const char*) override;
    void Close(Assimp::IOStream* file) override;

    const std::filesystem::path& Model() const { return _model; }
    std::span<const std::uint8_t> ModelBytes() const { return Read(_model, LargestFile); }
    /// The bytes of every file that the readers opened.
    std::uintmax_t BytesRead() const {
        std::uintmax_t total = 0;
        for (const auto& [file, size] : _sizes)
            total += size;
        return total;
    }
    /// A file that was not opened because it is larger than any model needs.
    const std::string& TooLarge() const { return _tooLarge; }

private:
    const GatheredFiles& _files;
    std::filesystem::path _folder, _model;
    std::vector<std::string>& _used;
    std::map<std::filesystem::path, std::uintmax_t> _sizes;
    std::string _tooLarge;
};

}
