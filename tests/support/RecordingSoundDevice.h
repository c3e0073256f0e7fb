// Stands in for the loudspeaker and notes what is played. The sounds run by the clock, as they do with no device.
#pragma once

#include "platform/audio/Mixer.h"

#include <string>
#include <vector>

namespace Branwick {

class RecordingSoundDevice final : public SoundDevice {
public:
    /// The clips' names, and the gain each started with.
    std::vector<std::string> Played;
    std::vector<float> Gains;

    /// Lives until the runtime shuts down.
    static RecordingSoundDevice& Install() {
        auto device = std::make_unique<RecordingSoundDevice>();
        RecordingSoundDevice& installed = *device;
        Mixer::SetDevice(std::move(device));
        return installed;
    }

    std::unique_ptr<Voice> Start(const SoundRef& clip, float, const VoiceSettings& settings) override {
        Played.push_back(clip->Name);
        Gains.push_back(settings.Gain);
        return nullptr;
    }
};

}  // namespace Branwick
