// What the mixer needs of a loudspeaker.
#pragma once

#include "platform/audio/SoundClip.h"

#include <memory>

namespace Branwick {

struct VoiceSettings {
    float Gain = 1;
    /// Playing speed; 0 holds the sound where it is.
    float Pitch = 1;
    bool Loop = false;
};

/// One clip being played. Destroying the voice stops it.
class Voice {
public:
    virtual ~Voice() = default;

    virtual void Apply(const VoiceSettings& settings) = 0;
    /// Seconds into the clip.
    virtual float Time() const = 0;
    virtual bool IsFinished() const = 0;
};

class SoundDevice {
public:
    virtual ~SoundDevice() = default;

    /// None when the device has no voice to spare. A voice stays valid after its device is gone.
    virtual std::unique_ptr<Voice> Start(const SoundRef& clip, float time, const VoiceSettings& settings) = 0;
};

}  // namespace Branwick
