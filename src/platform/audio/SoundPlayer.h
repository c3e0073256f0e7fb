// Plays one clip that can be paced, looped and sought, and any number of one-shots on top of it. Sounds
// run in real time, whatever the time scale, and stop when the player is disabled.
#pragma once

#include "platform/audio/Mixer.h"
#include "platform/audio/SoundClip.h"
#include "platform/core/Component.h"

#include <memory>
#include <vector>

namespace Branwick {

class SoundPlayer : public Component {
public:
    /// Starts the clip from the beginning whenever the player is enabled.
    bool PlayOnEnable = false;

    const SoundRef& Clip() const { return _clip; }
    /// Another clip stops the one that is playing.
    void SetClip(SoundRef clip);

    MixerGroup Group() const { return _group; }
    void SetGroup(MixerGroup group);
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    /// The clip's speed. At 0 it is held where it is, and still counts as playing.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool Loops() const { return _loops; }
    void SetLoops(bool loops);

    /// Seconds into the clip. Set while stopped, it is where the next Play() starts.
    float Time() const;
    void SetTime(float seconds);

    bool IsPlaying() const;
    /// Starts over, or from the time that has just been set. Does nothing without a clip or while disabled.
    void Play();
    void Stop();

    /// Plays a clip to its end at its natural pitch, beside whatever else is playing. No clip, no sound.
    void PlayOnce(const SoundRef& clip, float volume = 1);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct OneShot {
        std::unique_ptr<Voice> Playing;
        float Volume;
    };

    float Gain() const;
    VoiceSettings ClipSettings() const;
    void StartAt(float seconds);
    void ApplySettings();

    SoundRef _clip;
    MixerGroup _group = MixerGroup::Sound;
    float _volume = 1;
    float _pitch = 1;
    bool _loops = false;
    float _cue = 0;
    std::unique_ptr<Voice> _voice;
    std::vector<OneShot> _oneShots;
    Subscription _gainChanged;
};

}  // namespace Branwick
