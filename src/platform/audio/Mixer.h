// The volumes of the two groups of sounds, and the way to the sound device. Without a device every sound
// still runs its course by the clock, unheard, so the game behaves the same.
#pragma once

#include "platform/audio/SoundDevice.h"
#include "platform/core/Event.h"

#include <memory>

namespace Branwick {

enum class MixerGroup { Sound, Music };

namespace Mixer {

/// At or below this a group is not heard at all.
inline constexpr float SilentDecibels = -80;

/// In decibels; 0 leaves the group's sounds as they are.
float Level(MixerGroup group);
void SetLevel(MixerGroup group, float decibels);

/// From 0 to 1, over everything.
float MasterVolume();
void SetMasterVolume(float volume);

/// The factor that the level and the master volume together put on a group's sounds.
float Gain(MixerGroup group);
Event<>& GainChanged();

/// The device lasts until it is replaced or the runtime shuts down.
void SetDevice(std::unique_ptr<SoundDevice> device);
std::unique_ptr<Voice> StartVoice(const SoundRef& clip, float time, const VoiceSettings& settings);

}  // namespace Mixer
}  // namespace Branwick
