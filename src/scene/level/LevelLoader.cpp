/*
 * Holds one shared set of run parameters and moves the player between scenes. LoadGame stores the
 * parameters and opens the next scene on the way to the level; in the loading scene this
 * component's routine replaces the old game scene with a new one, hands over the pooled objects
 * and unloads the other scenes, its own last. If the game scene is missing after loading, the
 * failure is shown for a moment and the player is led back to a place that suits the kind of run.
 */
#include "scene/level/LevelLoader.h"

#include <algorithm>

#include "localisation/Locale.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/store/StoreSdk.h"
#include "scene/Music.h"
#include "scene/loading/SceneLoader.h"
#include "scene/loading/SceneNames.h"
#include "scene/vendors/Vendors.h"
#include "utility/scene/Pool.h"

namespace Branwick::inline Client {
namespace {

GameRunParameters current;

const ResetOnShutdown reset{[] {
    current = {};
    LevelLoader::ShowWorkshop = false;
    LevelLoader::PromoLevels.clear();
}};

Routine SceneLoading(std::string sceneName, LoadMode mode) {
    Log::Debug("Waiting {} start loading", sceneName);
    SceneOperation loading = Scenes::Load(sceneName, mode);
    co_await loading;
    Log::Debug("Loading {} complete", sceneName);
}

/// A level whose scene could not be built, as when one of its files is broken, takes the player back to where levels
/// are chosen and says so, rather than leaving the loading screen up for good. An editor's level goes back to the menu,
/// since the editor would open the same scene again.
void ReturnFromALevelThatDidNotOpen() {
    ToastUtils::showToast(std::string(Locale::LevelNotOpened()));
    if (current.IsEditor)
        SceneLoader::Load(SceneNames::MainMenu);
    else if (current.WorkshopId != 0)
        LevelLoader::LoadWorkshop();
    else
        LevelLoader::LoadLevelSelector();
}

Routine Unload(Handle<Scene> scene) {
    if (!scene)
        co_return;
    SceneOperation unloading = Scenes::Unload(*scene);
    co_await unloading;
}

}

const GameRunParameters& LevelLoader::CurrentParameters() {
    return current;
}

void LevelLoader::SetCurrentParameters(GameRunParameters parameters) {
    Log::Debug("currentParameters was setted in setter");
    current = std::move(parameters);
}

bool LevelLoader::IsEditing() {
    return current.IsEditor && !current.IsPreview;
}

bool LevelLoader::IsLPT() {
    return std::ranges::find(PromoLevels, current.WorkshopId) != PromoLevels.end();
}

// The parameters are taken by value, so a caller may pass CurrentParameters() itself to run the
// same level again.
void LevelLoader::LoadGame(GameRunParameters parameters) {
    for (Music* player : Scenes::FindAll<Music>())
        player->Object().Destroy();
    Log::Debug("CurrentParameters = parameters");
    SetCurrentParameters(std::move(parameters));
    if (!current.IsEditor)
        Log::Debug("AnalyticsEvent.LevelStart");
    const bool mayNeedObjects = current.WorkshopId != 0 && !current.IsEditor && Vendors::Workshop().Available();
    SceneLoader::Load(mayNeedObjects ? SceneNames::WorkshopPreloader : SceneNames::LevelLoader);
}

void LevelLoader::LoadLevelSelector() {
    SceneLoader::Load(SceneNames::LevelSelector);
}

void LevelLoader::LoadWorkshop() {
    ShowWorkshop = true;
    SceneLoader::Load(SceneNames::MainMenu);
}

void LevelLoader::OnStart() {
    StartRoutine(Load());
}

Routine LevelLoader::Load() {
    // The old game scene goes first, so the lookup by name below finds the new one or nothing.
    co_await Unload(Scenes::FindLoaded(SceneNames::Game));
    co_await SceneLoading(SceneNames::Game, LoadMode::Additive);

    Scene& own = Object().OwnScene();
    Scene* game = Scenes::FindLoaded(SceneNames::Game);
    if (!game) {
        Log::Error("The level could not be opened: its scene was not built (see the line above)");
        LevelDidNotOpen.Raise();
        co_await RealSeconds(FailureShownFor);
        ReturnFromALevelThatDidNotOpen();
        co_return;
    }
    // Pooled roots would be unloaded with the loading scene, so they move into the game scene
    // first.
    for (SceneObject* root : own.Roots())
        if (root->Find<PoolManaged>())
            root->MoveToScene(*game);
    Scenes::SetActive(*game);

    // The strays are gathered before any is unloaded, since unloading changes the set of loaded
    // scenes; a handle whose scene has gone meanwhile is skipped by Unload.
    std::vector<Handle<Scene>> strays;
    for (Scene* scene : Scenes::Loaded())
        if (scene != game && scene != &own)
            strays.emplace_back(scene);
    for (const Handle<Scene>& stray : strays)
        co_await Unload(stray);
    // Not awaited, because this routine belongs to a component in the very scene that goes.
    Scenes::Unload(own);
}

}
