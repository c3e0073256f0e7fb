/*
 * Turns the groups' decibels and the master volume into factors, and starts voices on the device
 * or else on a silent substitute that works out its position from the real-time clock. The mixer
 * keeps no list of voices: after GainChanged, its subscribers read Gain again and apply it
 * themselves.
 */
#include "platform/audio/Mixer.h"

#include "platform/core/Clock.h"
#include "platform/core/Runtime.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Branwick::Mixer {
namespace {

struct State {
    std::array<float, 2> Levels{};
    float MasterVolume = 1;
    std::unique_ptr<SoundDevice> Device;
} state;
const ResetOnShutdown reset{[] { state = {}; }};

class SilentVoice final : public Voice {
public:
    SilentVoice(float length, float time, const VoiceSettings& settings)
        : _length(length), _time(time), _settings(settings) {}

    void Apply(const VoiceSettings& settings) override {
        // Must come before the two lines below, because Time() still counts with the old start and
        // pitch: 2 s at pitch 1.5 add 3 s, whatever pitch follows.
        _time = Time();
        _since = Clock::RealTime();
        _settings = settings;
    }

    float Time() const override {
        const float played = _time + (Clock::RealTime() - _since) * _settings.Pitch;
        // A looping clip of 2 s that has played for 5 s stands at 1 s, so it never reaches its
        // length and never finishes.
        return _settings.Loop && _length > 0 ? std::fmod(played, _length) : std::min(played, _length);
    }

    bool IsFinished() const override { return Time() >= _length; }

private:
    float _length;
    float _time;
    float _since = Clock::RealTime();
    VoiceSettings _settings;
};

}  // namespace

float Level(MixerGroup group) {
    return state.Levels[static_cast<std::size_t>(group)];
}

void SetLevel(MixerGroup group, float decibels) {
    state.Levels[static_cast<std::size_t>(group)] = decibels;
    GainChanged().Raise();
}

float MasterVolume() {
    return state.MasterVolume;
}

void SetMasterVolume(float volume) {
    state.MasterVolume = std::clamp(volume, 0.0F, 1.0F);
    GainChanged().Raise();
}

float Gain(MixerGroup group) {
    // At -20 dB and a master volume of 0.5 this gives 0.5 * 0.1 = 0.05.
    return Level(group) > SilentDecibels ? state.MasterVolume * std::pow(10.0F, Level(group) / 20) : 0;
}

Event<>& GainChanged() {
    static Event<> event;
    return event;
}

void SetDevice(std::unique_ptr<SoundDevice> device) {
    state.Device = std::move(device);
}

std::unique_ptr<Voice> StartVoice(const SoundRef& clip, float time, const VoiceSettings& settings) {
    std::unique_ptr<Voice> voice = state.Device ? state.Device->Start(clip, time, settings) : nullptr;
    // Also used when the device has no voice to spare. The clip must not be null, as its length is
    // read here.
    return voice ? std::move(voice) : std::make_unique<SilentVoice>(clip->Length(), time, settings);
}

}  // namespace Branwick::Mixer
