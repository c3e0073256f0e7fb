// What the running tutorial step forbids. TutorialController derives from this and writes it; the input, the markers
// and the depot honour it.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "utility/grid/Vector2I.h"

namespace Branwick::inline Client {

enum class Restrictes {
    None = 0,
    /// Nothing tests for this one: it only makes the set non-empty, which confines clicks to the available cells.
    CantBuildRails = 1,
    CantDestroy = 2,
    CantSendTrain = 4,
    CantStopTrain = 8,
    CantBuildProduction = 16,
    CantReversTrain = 32,
    CantResumeTrain = 64,
    CantBuyTrain = 128,
};

constexpr Restrictes operator|(Restrictes a, Restrictes b) {
    return static_cast<Restrictes>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr Restrictes operator&(Restrictes a, Restrictes b) {
    return static_cast<Restrictes>(static_cast<int>(a) & static_cast<int>(b));
}

/// Each game scene has one, on the object of its input handler.
class TutorialRestrictions : public Component {
public:
    static Client::Restrictes Restrictes;
    /// The cells that stay clickable while a step restricts anything.
    static std::vector<Vector2I> AvailableCells;

    /// The level's tutorial has ended, or it has none.
    bool IsCompleted = false;

    static bool Forbids(Client::Restrictes flag);
    /// Whether an object anchored on this cell may be marked for demolition.
    static bool AllowsDestroying(Vector2I anchorCell);
    bool DropsWorldClick(Vector2I cell, bool isBuildingBridgeOrTunnel) const;
};

}
