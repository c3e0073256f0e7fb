#include "app/Application.h"

#include "app/GameScene.h"
#include "editor/EditorLayout.h"
#include "platform/core/Scenes.h"
#include "scene/canvas/GameCanvasVC.h"
#include "scene/level/LevelLoader.h"
#include "scene/level/SceneLevelHost.h"
#include "scene/loading/SceneNames.h"
#include "scene/templates/PrefabsHolder.h"

namespace Branwick {
namespace {

/// The templates that belong to the floors above the registry.
void FurnishRegistry(GamePrefabs& prefabs) {
    GameCanvasVC::AddTemplates(prefabs);
    AddEditorTemplates(prefabs);
}

void BuildLoadingScene() {
    SceneObject::Create("LevelLoader").Add<LevelLoader>();
}

}

void Application::Assemble() {
    LevelHost::Install(std::make_shared<SceneLevelHost>());

    Scenes::Register(SceneNames::LevelLoader, BuildLoadingScene);
    Scenes::Register(SceneNames::Game, BuildGameScene);
    PrefabsHolder::RegisterScene(FurnishRegistry);
}

void Application::Start() {
    Assemble();
    LevelLoader::LoadGame({});
}

}
