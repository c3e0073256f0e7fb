/*
 * Answers what the tutorial allows at the moment from two statics, the set of restrictions and the
 * list of available cells. Being static they outlast each scene's component, so they are reset at
 * shutdown.
 */
#include "scene/settings/TutorialRestrictions.h"

#include <algorithm>

#include "platform/core/Runtime.h"

namespace Branwick::inline Client {
namespace {

const ResetOnShutdown reset{[] {
    TutorialRestrictions::Restrictes = Restrictes::None;
    TutorialRestrictions::AvailableCells.clear();
}};

bool IsAvailable(Vector2I cell) {
    return std::ranges::count(TutorialRestrictions::AvailableCells, cell) > 0;
}

}

Restrictes TutorialRestrictions::Restrictes = Restrictes::None;
std::vector<Vector2I> TutorialRestrictions::AvailableCells;

bool TutorialRestrictions::Forbids(Client::Restrictes flag) {
    // One shared bit is enough: a set of 6 forbids both 2 and 4.
    return (Restrictes & flag) != Restrictes::None;
}

bool TutorialRestrictions::AllowsDestroying(Vector2I anchorCell) {
    // An empty list allows every cell here, whereas DropsWorldClick takes it to mean that no cell
    // is available.
    return !Forbids(Restrictes::CantDestroy) && (AvailableCells.empty() || IsAvailable(anchorCell));
}

bool TutorialRestrictions::DropsWorldClick(Vector2I cell, bool isBuildingBridgeOrTunnel) const {
    return !IsCompleted && Restrictes != Restrictes::None && !isBuildingBridgeOrTunnel && !IsAvailable(cell);
}

}
