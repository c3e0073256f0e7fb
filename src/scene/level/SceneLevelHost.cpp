/*
 * Carries calls made through the LevelHost interface over to the scene: the running Game, the
 * money popups, the level loader and the vendor's environment. The object holds no state, so each
 * answer is read afresh from those places at the time of the call. What it is told about funds is
 * only shown, not booked.
 */
#include "scene/level/SceneLevelHost.h"

#include "platform/audio/SoundPlayer.h"
#include "scene/activators/LevelObjectActivator.h"
#include "scene/level/Game.h"
#include "scene/level/LevelLoader.h"
#include "scene/money/MoneyUtils.h"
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

// The flags mean a world point and onlyVisual: the amount floats up at the position, but no
// ChangeFundsAction is sent.
void SceneLevelHost::ShowFundsChange(int value, Vec3 worldPosition) {
    MoneyUtils::ChangeFunds(value, worldPosition, false, true);
}

void SceneLevelHost::ShowFundsChangeAboveLevelObject(int value, const std::string& levelObjectId) {
    MoneyUtils::ShowFundsChangeAboveLevelObject(value, levelObjectId);
}

void SceneLevelHost::ShowNotEnoughMoneyAboveLevelObject(const std::string& levelObjectId) {
    MoneyUtils::ShowNotEnoughMoneyAboveLevelObject(levelObjectId);
}

void SceneLevelHost::ShowNotEnoughMoneyAtPointer() {
    MoneyUtils::NotEnoughMoneyAtPointer();
}

void SceneLevelHost::PlayExplosionSound() {
    Game::SoundSource().PlayOnce(Game::Prefabs().Sound.Explosion);
}

void SceneLevelHost::SetActivatorCustomDuration(float seconds) {
    LevelObjectActivator::CustomDuration = seconds;
}

void SceneLevelHost::TerrainResized(int size) {
    Game::Runtime().RailsRuntime.SetTerrainSize(size);
}

// Outside a level the answer is yes, whatever the last run parameters hold. Within one, either a
// workshop id other than 0 or the editor flag is enough for a no.
bool SceneLevelHost::AllowsStatistics() const {
    const GameRunParameters& run = LevelLoader::CurrentParameters();
    return !Game::Instantinated() || (run.WorkshopId == 0 && !run.IsEditor);
}

// This and the two calls below do not ask AllowsStatistics here; the question is the caller's to
// put first.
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
