// A decoded sound, shared by everything that plays it and freed with its last user.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Branwick {

struct SoundClip;
using SoundRef = std::shared_ptr<const SoundClip>;

struct SoundClip {
    std::string Name;
    int SampleRate = 44100;
    /// One, or two interleaved.
    int Channels = 1;
    std::vector<std::int16_t> Samples;

    /// In seconds.
    float Length() const;

    /// The built asset "sounds/<name>.wav" or ".ogg". A missing or damaged file is logged and gives no
    /// clip, which plays as silence.
    static SoundRef Load(std::string_view name);

    /// Reads such an asset anew, and may run on any thread. Throws FileError.
    static SoundRef Decode(std::string name);
};

}  // namespace Branwick
