// Keeps the sound of its object in step with the object's looping clip.
#pragma once

#include "platform/audio/SoundPlayer.h"
#include "platform/render/animation/ClipPlayer.h"
#include "utility/scene/CachedComponentsBehaviour.h"

namespace Branwick::inline Menu {

class SoundAnimationSynchronizer final : public CachedComponentsBehaviour {
private:
    void OnUpdate() override {
        if (!_animation->IsPlaying())
            return _audioSource->Stop();
        // The part of the current pass that has gone by, so 2.3 passes give 0.3.
        const float time = Repeat(_animation->NormalizedTime(), 1);
        // The exchange stores the new time and returns the old one: going from 0.95 to 0.05 gives
        // 0.05 < 0.95, so the sound starts again with the clip.
        const bool hasWrapped = time < std::exchange(_lastAnimationTime, time);
        if (hasWrapped || !_audioSource->IsPlaying())
            _audioSource->Play();
    }

    CacheComponent<ClipPlayer> _animation{*this};
    CacheComponent<SoundPlayer> _audioSource{*this};
    float _lastAnimationTime = 0;
};

}
