// A rock that falls with each meteorite shower, glows while the shower lasts, and then cools away.
#pragma once

#include "platform/render/animation/ClipPlayer.h"
#include "utility/scene/CachedComponentsBehaviour.h"

namespace Branwick::inline Client {

/// Its model has the clips "start", "loop" and "end".
class MeteoriteRock final : public CachedComponentsBehaviour {
public:
    void StartAnimation();
    void StopAnimation();

protected:
    void OnEnable() override;

private:
    Routine Fall();

    CacheComponent<ClipPlayer> _animation{*this};
};

}
