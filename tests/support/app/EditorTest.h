// The base of tests that work the level editor as its user does.
#pragma once

#include "game_state/model/BWModel.h"
#include "scene/level/Game.h"
#include "scene/runtime/GameRuntime.h"
#include "support/Player.h"
#include "support/app/GameTest.h"

namespace Branwick {

class EditorTest : public GameTest {
public:
    /// Makes and saves an empty level through the dialog.
    static void NewLevel(const std::string& name) {
        Player::Click("Toolbar/New");
        NameLevel(name);
    }
    static void NameLevel(const std::string& name) {
        Player::Enter("NameDialog/Name", name);
        Player::Click("NameDialog/Ok");
    }

    /// Picks the template from its group in the palette and clicks the ground. The new object is then selected.
    static void Place(const std::string& group, const std::string& id, Vector2I cell) {
        if (Game::Runtime().LevelEditorRuntime.Mode != LevelEditorStateMode::Objects)
            Player::Tap(KeyCode::F5);
        const std::string tile = "Tiles/" + id;
        if (!Player::Sees(tile))
            Player::Click("Groups/" + group + "/Header");
        WaitForModels();
        ASSERT_TRUE(StepUntil([&] { return Player::Sees(tile); }));
        Step();
        Player::Click(tile);
        Player::ClickAt(ScreenPointOf(cell));
    }

    /// Edits that lie further apart than this are undone one by one.
    static void LetAnUndoStepPass() { StepSeconds(1.1f); }

    static BWModel& Level() { return Game::Model(); }
};

}
