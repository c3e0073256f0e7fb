// A bridge or tunnel has been placed or moved: the decks are laid anew.
#pragma once

namespace Branwick::inline Shared {

struct AddBridgeAction {
    bool IsTunnel = false;
    bool Silent = false;  // raises no challenge event and counts no statistic
};

}
