#pragma once

#include "platform/core/Component.h"

namespace Branwick {
class ClipPlayer;
class SoundPlayer;
}

namespace Branwick::inline Keel {

/// For short-lived effects: restarts its object's clip and sound each time the object is enabled.
class AutoStartAnimation : public Component {
public:
    explicit AutoStartAnimation(bool hideAutomatically = false) : HideAutomatically(hideAutomatically) {}

    /// Gives the object back to the pool when the clip has ended.
    bool HideAutomatically;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    Handle<ClipPlayer> _animation;
    Handle<SoundPlayer> _audio;
};

}  // namespace Branwick::inline Keel
