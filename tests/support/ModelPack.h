// A user's model with its textures written as one text, for tests and the fuzzer: each file begins with a line
// "@@ name", and the first file is the model. Also what the game promises about any model it imports.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/render/import/ModelImporter.h"

namespace Branwick::ModelPack {

/// Empties the folder and writes the files into it; the model's path, or none when the text begins with no file or
/// names one that would not lie in the folder.
std::optional<std::filesystem::path> Unpack(std::string_view pack, const std::filesystem::path& folder);

/// Through the importer, with plain materials; throws what it throws. Whatever it returns is checked against the
/// promises of a model, and a broken one throws std::logic_error.
ImportedModel Import(const std::filesystem::path& model);

/// The fuzzer's kinds: false when the game refuses the input. A picture is decoded as the banner's would be, and as
/// the texture of a model.
bool FeedModel(std::string_view pack);
bool FeedPicture(std::string_view picture);

}  // namespace Branwick::ModelPack
