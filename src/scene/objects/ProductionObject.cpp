/*
 * Runs a building's clip, sound and smoke as one. `SetAnimationEnabled` freezes or resumes them
 * together, and `OnUpdate` keeps the sound's pitch at the game's pace and restarts it with the
 * clip's loop. `OnWake` must have run first, as it finds the smoke and decides whether there is
 * machinery to freeze.
 */
#include "scene/objects/ProductionObject.h"

#include <algorithm>

#include "scene/objects/GamePace.h"
#include "scene/trains/Smoke.h"

namespace Branwick::inline Client {

namespace {

/// A sound is never resumed closer to its end than this many seconds.
constexpr float SoundTail = 0.1f;

}

const std::vector<ClipRef>& ProductionObject::Clips() const {
    static const std::vector<ClipRef> none;
    return _animation ? _animation->Clips() : none;
}

void ProductionObject::SetClip(int index) {
    if (index < 0 || index >= std::ssize(Clips()) || Clips()[index] == _current)
        return;
    _current = Clips()[index];
    SetAnimationEnabled(true);
    _animation->Play(_current->Name);
}

void ProductionObject::RewindAnimation(bool play) {
    if (!_animation)
        return;
    _animation->Rewind();
    _animation->Sample();
    if (play)
        _animation->Play();
}

void ProductionObject::SetAnimationEnabled(bool enabled) {
    if (_hasMachinery && enabled != _animationEnabled) {
        _animation->Speed = enabled ? 1 : 0;
        if (enabled && _audio && _audio->Clip()) {
            // The sound resumes where the clip stands, within its own length: for a clip at second
            // 7 and a sound of 5 seconds, that is 4.9.
            _audio->SetTime(std::min(_animation->Time(), _audio->Clip()->Length() - SoundTail));
            _audio->Play();
        }
    }
    _animationEnabled = enabled;
    for (Smoke* smoke : _smoke)
        smoke->Paused = !enabled;
}

void ProductionObject::OnWake() {
    CachedComponentsBehaviour::OnWake();
    _smoke = Object().FindAllInChildren<Smoke>(Inactive::Include);
    _hasMachinery = _animation && _animation->PlayAutomatically;
}

void ProductionObject::OnUpdate() {
    if (!_audio || !_audio->Clip())
        return;
    if (_animationEnabled && _hasMachinery)
        RestartSoundWithLoop();
    if (const float pitch = _animationEnabled ? GamePace::Pitch() : 0; pitch != _audio->Pitch())
        _audio->SetPitch(pitch);
}

void ProductionObject::RestartSoundWithLoop() {
    const float progress = Repeat(_animation->NormalizedTime(), 1);
    // Progress falls only when the clip wraps, as from 0.98 to 0.02; `std::exchange` stores the
    // new value while handing back the old one for the comparison.
    if (progress < std::exchange(_lastAnimationProgress, progress)) {
        _audio->SetTime(0);
        _audio->Play();
    }
}

}
