// Tells the player, once, when the data folder refuses to take their progress, and keeps trying to save it: a folder
// that was full or read-only may be mended while the game runs.
#pragma once

#include "platform/core/SceneObject.h"

namespace Branwick::inline Menu {

class UnsavedProgress final : public Component {
public:
    /// Seconds between attempts while saves fail.
    static constexpr float RetryPeriod = 10;

    /// Once per run.
    static void Install();

private:
    void OnWake() override;
    Routine KeepTrying();
};

}
