// Keeps the looping sound of a piece of scenery in step with the game's pace.
#pragma once

#include "platform/audio/SoundPlayer.h"
#include "scene/objects/GamePace.h"
#include "utility/scene/CachedComponentsBehaviour.h"

namespace Branwick::inline Client {

class AmbientSound final : public CachedComponentsBehaviour {
protected:
    void OnUpdate() override {
        if (const float pitch = GamePace::Pitch(); pitch != _audio->Pitch())
            _audio->SetPitch(pitch);
    }

private:
    CacheComponent<SoundPlayer> _audio{*this};
};

}
