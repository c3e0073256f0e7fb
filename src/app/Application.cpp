/*
 * Joins the parts of the game that do not know each other. Assemble installs the services, then
 * registers each scene's builder under its name and FurnishRegistry as the callback that fills the
 * template registry. Start does this first and only then loads the consent scene, which could not
 * be found by name before it was registered.
 */
#include "app/Application.h"

#include "app/GameScene.h"
#include "editor/EditorLayout.h"
#include "front_end/FrontEndScenes.h"
#include "front_end/store/Toasts.h"
#include "front_end/store/UnsavedProgress.h"
#include "interface/hud/Hud.h"
#include "interface/markers/MarkersLayout.h"
#include "interface/tutorial/hints/MessageBoxVC.h"
#include "platform/core/Scenes.h"
#include "scene/canvas/GameCanvasVC.h"
#include "scene/level/SceneLevelHost.h"
#include "scene/loading/SceneNames.h"
#include "scene/templates/GamePrefabs.h"
#include "scene/templates/PrefabsHolder.h"
#include "scene/vendors/folder/FolderWorkshop.h"

namespace Branwick {
namespace {

/// The templates that belong to the floors above the registry.
void FurnishRegistry(GamePrefabs& prefabs) {
    // Templates are added here by the parts that own them, so the registry need not include their
    // headers.
    GameCanvasVC::AddTemplates(prefabs);
    AddDepotTemplates(prefabs);
    AddMarkerTemplates(prefabs.UI);
    prefabs.UI.MessageBoxVC = std::make_shared<ObjectTemplate>("MessageBox", MessageBoxVC::Build);
    AddEditorTemplates(prefabs);
}

}

void Application::Assemble() {
    LevelHost::Install(std::make_shared<SceneLevelHost>());
    FolderWorkshop::InstallIfSet();
    Toasts::Install();
    UnsavedProgress::Install();

    // The builders are handed over as functions and not called here.
    Scenes::Register(SceneNames::Consent, BuildConsentScene);
    Scenes::Register(SceneNames::Splash, BuildSplashScene);
    Scenes::Register(SceneNames::MainMenu, BuildMainMenuScene);
    Scenes::Register(SceneNames::LevelSelector, BuildLevelSelectorScene);
    Scenes::Register(SceneNames::WorkshopPreloader, BuildWorkshopPreloaderScene);
    Scenes::Register(SceneNames::LevelLoader, BuildLoadingScene);
    Scenes::Register(SceneNames::Game, BuildGameScene);
    PrefabsHolder::RegisterScene(FurnishRegistry);
}

void Application::Start() {
    Assemble();
    Scenes::Load(SceneNames::Consent);
}

}
