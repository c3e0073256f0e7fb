// Creates, reads and writes whole levels. A level file is one BWModel in the binary model format and nothing else.
#pragma once

#include "game_state/Fwd.h"
#include "model_framework/format/BinaryWriter.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Branwick::inline Shared {

namespace ModelSerializer {

inline constexpr std::string_view FileExtension = ".bw2level.bytes";

// The GeneralModel.Version of every level this build writes.
inline constexpr int ActualVersion = 1;

// Where the editor keeps levels: the player's data folder unless another is set.
std::filesystem::path EditorStoragePath();
void SetEditorStoragePath(std::filesystem::path folder);

// A flat, empty level. bridgeId is the template of the bridges that the player builds in it.
std::unique_ptr<BWModel> Create(const std::string& name, const std::string& bridgeId);

// Both throw when the bytes are no level, or one that cannot be played (see LevelValidation.h).
std::unique_ptr<BWModel> Deserialize(std::span<const std::uint8_t> bytes);
std::unique_ptr<BWModel> Load(const std::filesystem::path& file);

// Both stamp the model with ActualVersion first. The pieces are the same stream without the copy into one vector; a
// record that has not changed since the last write shares its piece with that write.
std::vector<std::uint8_t> Serialize(BWModel& model);
BinaryWriter::Pieces Write(BWModel& model);

// The bytes of the saved level of that name; none when there is no such level.
std::optional<std::vector<std::uint8_t>> OpenStream(const std::string& name);

// Into the storage folder, under the level's name, or to the given file. A failure throws and leaves the old file
// whole; so does a name that is no plain file name, or a level that could not be opened again.
void Save(BWModel& model);
void Save(BWModel& model, const std::filesystem::path& fileName);

// Of the levels in the storage folder.
std::vector<std::string> LevelNames();

}

}
