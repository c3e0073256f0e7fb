/*
 * Brings a test from level bytes to a running game, and turns places on its ground into screen
 * points for input. Both StartLevel overloads end in OpenLevel, which loads, steps frames until
 * loading is over and throws if no game came of it. The screen points read the current game's
 * terrain and camera, so a level must be open first.
 */
#include "support/app/GameTest.h"

#include "app/Application.h"
#include "game_state/model/BWModel.h"
#include "game_state/rules/TerrainModelUtils.h"
#include "interface/results/VictoryScreenVC.h"
#include "scene/camera/CameraVC.h"
#include "scene/canvas/GameCanvasVC.h"
#include "scene/level/Game.h"
#include "scene/level/LevelLoader.h"
#include "scene/loading/SceneLoader.h"
#include "scene/loading/SceneNames.h"

namespace Branwick {

GameTest::GameTest() {
    Application::Assemble();
}

void GameTest::OpenLevel(GameRunParameters parameters) {
    // Marks the place in the log, so that the message below quotes only errors from this load.
    const size_t before = LoggedLines();
    LevelLoader::LoadGame(std::move(parameters));
    FinishLoading();
    if (!Game::Instantinated()) {
        const std::string errors = ErrorsSince(before);
        throw std::runtime_error("The level did not start. " +
                                 (errors.empty() ? "Nothing was logged as an error." : "The log said:\n" + errors));
    }
}

void GameTest::StartLevel(GameRunParameters parameters) {
    OpenLevel(std::move(parameters));
    Game::GameCanvasVC().VictoryScreenVC->Hide();
}

void GameTest::StartLevel(BWModel& level) {
    // The game gets serialized bytes, so later changes to this model do not reach it.
    StartLevel({.Level = ShareLevel(ModelSerializer::Serialize(level))});
}

void GameTest::FinishLoading() {
    // Running out of frames records a failure but does not stop the test.
    EXPECT_TRUE(StepUntil([] {
        return !Scenes::IsBusy() && !SceneLoader::Instance().IsLoading && !Scenes::FindLoaded(SceneNames::LevelLoader);
    }));
}

Vec2 GameTest::ScreenPointOf(Vector2I cell) {
    return ScreenPointOfGround(Vec2{static_cast<float>(cell.X) + 0.5f, static_cast<float>(cell.Y) + 0.5f});
}

Vec2 GameTest::ScreenPointOfGround(Vec2 ground) {
    // The ground's second coordinate is the world's z; the terrain's height fills y.
    const float height = TerrainModelUtils::GetMeshHeight(Game::Model().TerrainModel, ground.x, ground.y);
    return Vec2(CameraVC::Main().WorldToScreen({ground.x, height, ground.y}));
}

}
