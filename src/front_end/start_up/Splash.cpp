/*
 * Loads the main menu beside the splash, makes it the active scene and only then unloads the
 * splash's own, with a wait before each stage.
 */
#include "front_end/start_up/Splash.h"

#include "scene/loading/SceneLoader.h"
#include "scene/loading/SceneNames.h"

namespace Branwick::inline Menu {

Routine Splash::Run() {
    co_await RealSeconds(_timings[0]);
    co_await SceneLoader::Instance().SceneLoading(SceneNames::MainMenu, LoadMode::Additive);
    if (Scene* menu = Scenes::FindLoaded(SceneNames::MainMenu))
        Scenes::SetActive(*menu);

    co_await RealSeconds(_timings[1]);
    if (Scene* splash = Scenes::FindLoaded(SceneNames::Splash))
        Scenes::Unload(*splash);

    co_await RealSeconds(_timings[2]);
    // After a failed load the animation stays at rest, so the cover and its message remain on
    // screen.
    if (_animator && !SceneLoader::Instance().WasFailed)
        _animator->Speed = 1;
}

}
