// Where the game keeps and finds its files. The user's folders follow the XDG variables, which are
// read at every call, so a test only has to point them somewhere else.
#pragma once

#include <filesystem>

namespace Branwick::Folders {

/// What the player would miss: preferences, progress, their own levels. Created on demand.
std::filesystem::path Data();

/// What can be fetched or made again. Created on demand.
std::filesystem::path Cache();

/// The hand-written assets: templates, models, icons, texts.
std::filesystem::path Assets();

/// The assets that the build makes: sounds, packed levels, bundles.
std::filesystem::path BuiltAssets();

}  // namespace Branwick::Folders
