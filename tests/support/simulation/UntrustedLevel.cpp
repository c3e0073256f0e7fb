/*
 * Loads the given bytes into a small level, asks for a train from each production and for one
 * scheduled train, then runs a fixed number of frames. The two exceptions that mean refusal become
 * false if Start throws them; whatever is thrown later reaches the caller.
 */
#include "support/simulation/UntrustedLevel.h"

#include "game_state/actions/ScheduleTrainAction.h"
#include "game_state/files/LevelValidation.h"
#include "game_state/rules/LevelObjectModelUtils.h"
#include "support/simulation/TestLevel.h"

namespace Branwick {

namespace {

// Six seconds at the longest step: enough for a train to cross a small level and roll in.
constexpr int Frames = 90;

}

bool PlayUntrustedLevel(std::span<const std::uint8_t> levelFile) {
    TestLevel level(1);
    try {
        level.Start(levelFile);
    } catch (const ModelReadError&) {
        return false;
    } catch (const InvalidLevelError&) {
        return false;
    }

    // Done after Start, because Start makes the model anew.
    LevelObjectModelUtils::RecalculateFloodedCells(level.Model(), level.Controller());
    for (const std::string& id : level.Model().LevelObjectsModel.Productions.Keys())
        level.Send(DispatchTrainAction{id});
    level.Send(ScheduleTrainAction{});
    for (int frame = 0; frame < Frames; ++frame)
        level.Controller().ForceUpdate(BWController::MaxTimeStep);
    return true;
}

}
