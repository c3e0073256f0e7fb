/*
 * Passes a locomotive's speed on to its animation and sound. The sound is tuned again on each
 * update too, because the game's pace can change while the speed stays the same.
 */
#include "scene/trains/EngineObject.h"

#include "scene/objects/GamePace.h"
#include "scene/trains/Smoke.h"

namespace Branwick::inline Client {

void EngineObject::SetAnimationSpeed(float speed) {
    _speed = speed;
    if (_animation)
        _animation->Speed = speed;
    TuneSound();
}

void EngineObject::OnWake() {
    IdentifiedBehaviour::OnWake();
    _animation = Object().FindInChildren<ClipPlayer>();
    _audio = Object().Find<SoundPlayer>();
    _smoke = Object().FindAllInChildren<Client::Smoke>();
}

void EngineObject::TuneSound() {
    // A pace pitch of 0 silences the speed as well; otherwise the speed itself is the pitch.
    if (const float pitch = GamePace::Pitch() == 0 ? 0 : _speed; _audio && pitch != _audio->Pitch())
        _audio->SetPitch(pitch);
}

}
