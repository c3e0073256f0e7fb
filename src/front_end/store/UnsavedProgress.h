// Tells the player what becomes of their progress when it cannot be kept as usual: once when the data folder refuses
// it, and again at a win that is not kept; when the preferences could not be read and play starts afresh; and, in a
// copy of the game that another one keeps from the data folder, that nothing it does is saved, unless that one ends
// while the player is still being asked. It keeps trying to save meanwhile: a folder that was full or read-only may be
// mended while the game runs.
#pragma once

#include "platform/core/SceneObject.h"

namespace Branwick::inline Menu {

class UnsavedProgress final : public Component {
public:
    /// Seconds between attempts while saves fail.
    static constexpr float RetryPeriod = 10;
    /// Seconds between looks, while the player is asked about another copy, at whether it has ended.
    static constexpr float OtherCopyCheckPeriod = 1;

    /// Once per run.
    static void Install();

private:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;
    Routine KeepTrying();
    /// Asks whether to quit or to play on without saving; in UnsavedProgressLayout.cpp.
    SceneObject& AskAboutTheOtherCopy();
    /// While the question is open, the other copy may end: this one then takes the folder over and saves as usual.
    Routine WaitForTheOtherCopy(Handle<SceneObject> question);
};

}
