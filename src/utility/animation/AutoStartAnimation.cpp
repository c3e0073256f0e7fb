#include "utility/animation/AutoStartAnimation.h"

#include "platform/audio/SoundPlayer.h"
#include "platform/render/animation/ClipPlayer.h"
#include "utility/scene/Pool.h"

namespace Branwick::inline Keel {

void AutoStartAnimation::OnWake() {
    _animation = Object().Find<ClipPlayer>();
    _audio = Object().Find<SoundPlayer>();
    // The player may be enabled after this component, and would not hear a Play before that.
    if (_audio)
        _audio->PlayOnEnable = true;
}

void AutoStartAnimation::OnEnable() {
    if (_animation) {
        _animation->Rewind();
        _animation->Play();
        _animation->Sample();
    }
    if (_audio) {
        _audio->SetTime(0);
        _audio->Play();
    }
}

void AutoStartAnimation::OnUpdate() {
    if (HideAutomatically && _animation && !_animation->IsPlaying())
        Pool::Destroy(Object());
}

}  // namespace Branwick::inline Keel
