// The base of tests that run the assembled game: its real scenes, frame by frame and with no window.
#pragma once

#include "game_state/Fwd.h"
#include "platform/core/Math.h"
#include "scene/level/GameRunParameters.h"
#include "support/RuntimeTest.h"
#include "utility/grid/Vector2I.h"

namespace Branwick {

class GameTest : public RuntimeTest {
public:
    GameTest();

    /// Goes through the loading scene, and returns when the level has had its first frame.
    static void OpenLevel(GameRunParameters parameters);
    /// The same, with the briefing put aside unanswered: the level is in view, and still paused.
    static void StartLevel(GameRunParameters parameters);
    static void StartLevel(BWModel& level);
    /// Steps until no scene is loading or unloading any more.
    static void FinishLoading();

    /// Where on the screen the middle of a cell's ground is.
    static Vec2 ScreenPointOf(Vector2I cell);
    /// Where on the screen a point of the ground is, given in cells: (22.5, 32.5) is the middle of cell (22, 32).
    static Vec2 ScreenPointOfGround(Vec2 ground);
};

}
