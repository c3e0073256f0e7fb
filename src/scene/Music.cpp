/*
 * Each update checks whether a track is wanted while none is playing or being fetched, and then
 * starts a routine that decodes a random one on another thread and plays it. The routine's handle
 * guards against a second fetch, also during the gap between tracks. Volumes are read from the
 * preferences on waking, while a change of focus moves only the master volume, and at zero no new
 * track starts.
 */
#include "scene/Music.h"

#include <algorithm>
#include <cmath>
#include <future>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Scenes.h"
#include "platform/io/Files.h"
#include "platform/io/Preferences.h"
#include "scene/level/LevelLoader.h"

namespace Branwick::inline Client {
namespace {

constexpr float GapSeconds = 2;

}

float Music::ToDecibel(float value) {
    // The stored setting may have been written by hand: above 1 the sound would be louder than it was made.
    value = std::clamp(value, 0.F, 1.F);
    // A value of 0.5 gives about -12 dB, 1 gives 0, and 0 gives minus infinity, which the mixer's
    // silent level replaces.
    const float decibels = 20 * std::log10(value * value);
    return std::isinf(decibels) ? Mixer::SilentDecibels : decibels;
}

void Music::ApplyStoredVolumes() {
    Mixer::SetLevel(MixerGroup::Sound, ToDecibel(Preferences::GetFloat("Options:Sound", 1)));
    Mixer::SetLevel(MixerGroup::Music, ToDecibel(Preferences::GetFloat("Options:Music", 1)));
}

void Music::KeepOnePlayer() {
    bool kept = false;
    for (Music* player : Scenes::FindAll<Music>()) {
        // exchange returns the old flag, so the first player that is not doomed stays and later
        // ones go.
        if (!player->Object().IsDoomed() && std::exchange(kept, true))
            player->Object().Destroy();
    }
    if (!kept)
        SceneObject::Create("Music").Add<Music>().Object().KeepAcrossScenes();
}

void Music::OnWake() {
    _source = Object().FindOrAdd<SoundPlayer>();
    _source->SetGroup(MixerGroup::Music);
    ApplyStoredVolumes();
    Runtime::FocusChanged.Subscribe(*this, [](bool focused) { Mixer::SetMasterVolume(focused ? 1 : 0); });
}

void Music::OnUpdate() {
    const bool wantsTrack =
        !LevelLoader::CurrentParameters().IsEditor && Mixer::MasterVolume() > 0 && !Playlist.empty();
    if (wantsTrack && !_source->IsPlaying() && !_fetch.IsRunning())
        _fetch = StartRoutine(NextTrack());
}

Routine Music::NextTrack() {
    _source->SetClip(nullptr);
    // A copy, since Playlist is public and may change while the routine waits.
    const std::string track = Playlist[Random::Range(0, static_cast<int>(Playlist.size()))];
    std::future<SoundRef> clip = std::async(std::launch::async, SoundClip::Decode, "Music/" + track);
    while (clip.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        co_await NextFrame();
    co_await RealSeconds(GapSeconds);

    try {
        // get() rethrows a failure from the decoding thread. The track then leaves the list, and
        // an empty list ends the fetching.
        _source->SetClip(clip.get());
        _source->Play();
    } catch (const FileError& error) {
        Log::Warning("{}", error.what());
        std::erase(Playlist, track);
    }
}

}
