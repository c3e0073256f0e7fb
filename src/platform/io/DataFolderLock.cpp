#include "platform/io/DataFolderLock.h"

#include "platform/core/Log.h"
#include "platform/io/Files.h"
#include "platform/io/Folders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <utility>

namespace Branwick::DataFolderLock {
namespace {

namespace fs = std::filesystem;

constexpr const char* LockName = "in-use.lock";

struct Lock {
    fs::path Folder;
    /// Open for as long as the lock is held; the lock ends with the process.
    int File = -1;
    bool Held = false;
    /// While the folder could not be locked, the next call tries again.
    bool Retry = false;
};

Lock current;

void Release() {
    if (current.File >= 0)
        ::close(std::exchange(current.File, -1));
}

/// Whether another process holds the lock; false when it is now this one's, or cannot be made.
bool TakenByAnother(const fs::path& folder) {
    const fs::path path = folder / LockName;
    int file = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (file < 0)
        file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (file < 0)
        return false;
    if (::flock(file, LOCK_EX | LOCK_NB) != 0) {
        const bool taken = errno == EWOULDBLOCK;
        ::close(file);
        return taken;
    }
    current.File = file;
    return false;
}

}  // namespace

bool Held() {
    const fs::path folder = Folders::Data();
    if (folder != current.Folder) {
        Release();
        current = {.Folder = folder};
        current.Held = !TakenByAnother(folder);
        current.Retry = current.Held && current.File < 0;
        if (!current.Held)
            Log::Warning("Another copy of the game uses {}: this one saves nothing", folder.string());
        else if (current.File >= 0)
            Files::RemoveDrafts(folder);
    } else if (current.Retry) {
        // Two copies that both started while the folder could not be written would both go on writing.
        const bool taken = TakenByAnother(folder);
        if (taken) {
            Log::Warning("Another copy of the game took {} first: this one saves nothing from now on", folder.string());
            current.Held = false;
        }
        current.Retry = !taken && current.File < 0;
    }
    return current.Held;
}

bool TryAgain() {
    if (!Held() && !TakenByAnother(current.Folder) && current.File >= 0) {
        current.Held = true;
        Log::Info("The other copy of the game has ended: this one saves into {}", current.Folder.string());
        Files::RemoveDrafts(current.Folder);
    }
    return current.Held;
}

}  // namespace Branwick::DataFolderLock
