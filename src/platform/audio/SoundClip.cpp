/*
 * Finds a named sound among the built assets, decodes it whole into 16-bit samples and shares the
 * result. Load looks in a table of weak references first and turns a FileError into a warning and
 * a null clip, while Decode uses no shared state and lets the error out.
 */
#include "platform/audio/SoundClip.h"

#include "platform/core/Log.h"
#include "platform/io/Files.h"
#include "platform/io/Folders.h"

#include <sndfile.h>

#include <map>

namespace Branwick {
namespace {

/// Ten minutes of stereo at 48 kHz.
constexpr sf_count_t MaxFrames = 48'000 * 600;

std::filesystem::path FileOf(const std::string& name) {
    const std::filesystem::path folder = Folders::BuiltAssets() / "sounds";
    const std::filesystem::path ogg = folder / (name + ".ogg");
    // The .ogg wins when both exist. With neither, Decode fails to open the .wav path and names it
    // in its error.
    return Files::Exists(ogg) ? ogg : folder / (name + ".wav");
}

}  // namespace

float SoundClip::Length() const {
    return static_cast<float>(Samples.size()) / static_cast<float>(Channels * SampleRate);
}

SoundRef SoundClip::Load(std::string_view name) {
    static std::map<std::string, std::weak_ptr<const SoundClip>> inUse;

    std::weak_ptr<const SoundClip>& known = inUse[std::string(name)];
    // Gives null for a new name, after the last user has let go and after a failed load, so in
    // each case the file is decoded again.
    SoundRef clip = known.lock();
    try {
        if (!clip && !name.empty())
            known = clip = Decode(std::string(name));
    } catch (const FileError& error) {
        Log::Warning("{}", error.what());
    }
    return clip;
}

SoundRef SoundClip::Decode(std::string name) {
    const std::filesystem::path path = FileOf(name);
    SF_INFO format{};
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open(path.c_str(), SFM_READ, &format), sf_close);
    if (!file)
        throw FileError(fmt::format("Cannot read the sound {}: {}", path.string(), sf_strerror(nullptr)));
    // Checked before memory is set aside for the samples: at most 28.8 million frames, about 115
    // MB in stereo.
    if (format.channels < 1 || format.channels > 2 || format.samplerate < 1 || format.frames < 1 ||
        format.frames > MaxFrames)
        throw FileError(fmt::format("The sound {} is empty, too long or neither mono nor stereo", path.string()));

    SoundClip clip{.Name = std::move(name), .SampleRate = format.samplerate, .Channels = format.channels};
    clip.Samples.resize(static_cast<std::size_t>(format.frames * format.channels));
    const sf_count_t frames = sf_readf_short(file.get(), clip.Samples.data(), format.frames);
    // The file may yield fewer frames than it announces; the unread rest would lengthen the clip
    // with silence.
    clip.Samples.resize(static_cast<std::size_t>(frames * format.channels));
    return std::make_shared<const SoundClip>(std::move(clip));
}

}  // namespace Branwick
