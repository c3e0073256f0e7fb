#include "platform/io/Folders.h"

#include "platform/io/Environment.h"

#include <system_error>

namespace Branwick::Folders {
namespace {

namespace fs = std::filesystem;

fs::path UserFolder(const char* variable, const char* belowHome) {
    fs::path root = EnvironmentSetting(variable);
    if (!root.is_absolute())
        root = fs::path(EnvironmentSetting("HOME")) / belowHome;

    // A folder that cannot be made is reported by whoever then fails to write into it.
    fs::path folder = root / "branwick";
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    return folder;
}

}  // namespace

fs::path Data() {
    return UserFolder("XDG_DATA_HOME", ".local/share");
}

fs::path Cache() {
    return UserFolder("XDG_CACHE_HOME", ".cache");
}

fs::path Assets() {
    return BRANWICK_ASSET_DIR;
}

fs::path BuiltAssets() {
    return BRANWICK_BUILT_ASSET_DIR;
}

}  // namespace Branwick::Folders
