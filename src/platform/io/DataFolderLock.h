// Keeps a second copy of the game from writing into the data folder of the first, whose progress it would otherwise
// overwrite with its own older picture of it. The first copy to ask holds an advisory lock on the folder until it ends.
#pragma once

namespace Branwick::DataFolderLock {

/// Whether this process may write into the data folder. The first call for a folder tries to lock it, and on
/// success removes what writes cut short there left behind. A folder where no lock can be made, such as one that is
/// read-only, counts as held, and the lock is tried again at each call until it is made; should another copy make it
/// first, the folder is no longer held by this one.
bool Held();
/// For a copy that found the folder locked: takes the lock when the other copy has ended meanwhile, and then removes
/// what that copy's cut-short writes left. Whether the folder is now held.
bool TryAgain();

}  // namespace Branwick::DataFolderLock
