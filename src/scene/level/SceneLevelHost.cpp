#include "scene/level/SceneLevelHost.h"

#include "platform/audio/SoundPlayer.h"
#include "scene/level/Game.h"
#include "scene/level/LevelLoader.h"
#include "scene/runtime/GameRuntime.h"
#include "scene/templates/GamePrefabs.h"
#include "scene/vendors/Vendors.h"

namespace Branwick::inline Client {

bool SceneLevelHost::IsEditing() const {
    return LevelLoader::IsEditing();
}

bool SceneLevelHost::IsElectrified() const {
    return Game::Elecrificated;
}

void SceneLevelHost::PlayExplosionSound() {
    Game::SoundSource().PlayOnce(Game::Prefabs().Sound.Explosion);
}

void SceneLevelHost::TerrainResized(int size) {
    Game::Runtime().RailsRuntime.SetTerrainSize(size);
}

bool SceneLevelHost::AllowsStatistics() const {
    const GameRunParameters& run = LevelLoader::CurrentParameters();
    return !Game::Instantinated() || (run.WorkshopId == 0 && !run.IsEditor);
}

void SceneLevelHost::StatAdd(std::string_view name, int delta) {
    Vendors::Environment().StatAdd(std::string(name), delta);
}

void SceneLevelHost::StatIncreaseTo(std::string_view name, int value) {
    Vendors::Environment().StatIncreaseTo(std::string(name), value);
}

void SceneLevelHost::Achieve(std::string_view name) {
    Vendors::Environment().Achieve(std::string(name));
}

}
