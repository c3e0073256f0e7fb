/*
 * Loads the registry on demand and hands it out. RegisterScene ties its making to a scene, and
 * Check starts loading that scene for a caller that finds no registry; the caller asks again
 * later. Create then builds the registry and gives it to a holder, whose OnWake moves it to the
 * static pointer that Prefabs reads.
 */
#include "scene/templates/PrefabsHolder.h"

#include <optional>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scenes.h"
#include "platform/io/Folders.h"
#include "scene/templates/TemplateAssembly.h"

namespace Branwick::inline Client {
namespace {

/// Kept here and not in the routine, which ends early when its caller's scene is replaced.
std::optional<SceneOperation> loading;

/// Outlives the holder, so that objects destroyed after it can still reach their templates.
std::unique_ptr<GamePrefabs> owned;

const ResetOnShutdown reset{[] {
    owned.reset();
    loading.reset();
}};

Routine LoadPrefabsScene() {
    Log::Debug("Waiting Prefabs");
    SceneOperation operation = Scenes::Load(PrefabsHolder::SceneName, LoadMode::Additive);
    // Noted before the wait, so that a Check by another component meanwhile sees the load under
    // way and starts no second one.
    loading = operation;
    co_await operation;
    Log::Debug("Waiting Prefabs complete");
}

}

void PrefabsHolder::RegisterScene(Furnisher furnish) {
    Scenes::Register(SceneName, [furnish = std::move(furnish)] { Create(furnish); });
}

GamePrefabs& PrefabsHolder::Create(const Furnisher& furnish) {
    auto prefabs = std::make_unique<GamePrefabs>(Folders::Assets());
    // Stays valid through the moves below, which hand over the pointer and leave the registry
    // where it is.
    GamePrefabs& created = *prefabs;
    TemplateAssembly::AddSceneTemplates(created);
    // Runs before the holder exists, so during the first load a furnisher must use its argument:
    // Prefabs() would still throw.
    if (furnish)
        furnish(created);
    SceneObject::Create(SceneName).Add<PrefabsHolder>(std::move(prefabs));
    return created;
}

bool PrefabsHolder::Instantinated() {
    return owned != nullptr;
}

GamePrefabs& PrefabsHolder::Prefabs() {
    if (!owned)
        throw std::logic_error("The template registry is not loaded.");
    return *owned;
}

bool PrefabsHolder::Check(Component& caller) {
    if (Instantinated())
        return true;
    // A load that is done without having left a registry is started again.
    if (!loading || loading->IsDone())
        caller.StartRoutine(LoadPrefabsScene());
    return false;
}

void PrefabsHolder::OnWake() {
    owned = std::move(_prefabs);
    Object().KeepAcrossScenes();
}

}
