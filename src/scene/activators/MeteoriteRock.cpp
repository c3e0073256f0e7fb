/*
 * Plays the rock's clips in order: StartAnimation runs Fall, which goes from "start" to "loop",
 * and StopAnimation changes to "end".
 */
#include "scene/activators/MeteoriteRock.h"

#include "platform/audio/SoundPlayer.h"
#include "scene/level/Game.h"
#include "scene/templates/GamePrefabs.h"

namespace Branwick::inline Client {

void MeteoriteRock::StartAnimation() {
    Game::SoundSource().PlayOnce(Game::Prefabs().Sound.Meteorite);
    StartRoutine(Fall());
}

void MeteoriteRock::StopAnimation() {
    // Otherwise a Fall that is still waiting would later replace "end" with "loop".
    StopRoutines();
    _animation->Play("end");
}

void MeteoriteRock::OnEnable() {
    _animation->SetClip(_animation->FindClip("start"));
    _animation->Sample();
}

Routine MeteoriteRock::Fall() {
    _animation->Play("start");
    co_await Seconds(_animation->Clip()->Length);
    _animation->Play("loop");
}

}
