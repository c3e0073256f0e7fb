// The base of tests that watch a level from a source play out in the game scene.
#pragma once

#include <algorithm>

#include "game_state/actions/ChangeGameStatusAction.h"
#include "game_state/rules/TerrainModelUtils.h"
#include "platform/core/Scenes.h"
#include "platform/render/Graphics.h"
#include "scene/camera/CameraVC.h"
#include "scene/level/Game.h"
#include "scene/objects/LevelObjectReplica.h"
#include "simulation/BWClient.h"
#include "support/RecordingSoundDevice.h"
#include "support/Screenshots.h"
#include "support/app/GameTest.h"
#include "support/app/Levels.h"

namespace Branwick {

class RunningLevelTest : public GameTest {
protected:
    /// The source is for a terrain of 48 cells. A town with a wish that nothing fulfils keeps the level from being won.
    static void Play(const std::string& source) {
        StartLevel({.Level = LevelFromSource("size 48\n" + source + "\nplace city_1 9,14 as:town wants:Jewelry*9\n")});
        Send(ChangeGameStatusAction{.IsPaused = false});
        Step(2);
    }

    static void Send(const IAction& action) { Game::ActionSender().SendAction(action); }

    static void RunUntil(float levelTime) {
        ASSERT_TRUE(StepUntil([&] { return Game::Model().GeneralModel.LevelTime() >= levelTime; }, 20'000));
    }

    static bool Exists(const std::string& id) { return Game::Model().LevelObjectsModel.Objects.ContainsKey(id); }
    static SceneObject& Shown(const std::string& id) { return LevelObjectReplica::Find(id)->LevelObject()->Object(); }
    static int IndexOf(Vector2I cell) { return TerrainModelUtils::GetCellIndex(Game::Model().TerrainModel, cell); }
    static bool HasTrack(Vector2I cell) { return !Game::Model().RailsModel.Rails[IndexOf(cell)].IsEmpty(); }

    /// The active roots of the scene with that name, which is that of their template.
    static std::vector<SceneObject*> Copies(std::string_view name) {
        std::vector<SceneObject*> copies = Scenes::Active().Roots();
        std::erase_if(copies, [&](const SceneObject* root) { return root->Name() != name || !root->IsActive(); });
        return copies;
    }

    int TimesPlayed(std::string_view sound) const { return static_cast<int>(std::ranges::count(_sound.Played, sound)); }

    /// A picture of the world round a point, from that far away.
    static void CloseUp(std::string_view name, const Vec3& point, float distance) {
        SceneObject& camera = CameraVC::Main().Object();
        const Vec3 before = camera.Position();
        camera.SetPosition(point - camera.Forward() * distance);
        EnableDrawing();
        SavePicture(name, Graphics::Capture(CameraVC::Main(), 960, 540));
        camera.SetPosition(before);
    }

private:
    RecordingSoundDevice& _sound = RecordingSoundDevice::Install();
};

}
