/*
 * Reads the pace from the running level's model, and asks Game::Instantinated first so that the
 * model is left alone outside a level.
 */
#include "scene/objects/GamePace.h"

#include "game_state/model/BWModel.h"
#include "scene/level/Game.h"

namespace Branwick::inline Client {

float GamePace::Speed() {
    return Game::Instantinated() ? Game::Model().GeneralModel.Speed.V() : 1;
}

float GamePace::Pitch() {
    return Game::Instantinated() && !Game::Model().GeneralModel.IsPaused.V() ? Speed() : 0;
}

}
