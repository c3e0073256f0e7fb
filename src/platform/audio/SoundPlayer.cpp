/*
 * Drives one replaceable voice for the clip and a list of one-shot voices, all started through the
 * Mixer. Setters store their value and then push the combined settings to whatever is running, and
 * a change of the mixer's gain does the same while the player is enabled. Disabling drops every
 * voice.
 */
#include "platform/audio/SoundPlayer.h"

#include <algorithm>

namespace Branwick {
namespace {

/// A burst of effects gives up its oldest instead of using up the device's voices.
constexpr std::size_t MaxOneShots = 16;

/// Also turns NaN into 0.
float NotNegative(float value) {
    return value > 0 ? value : 0;
}

}  // namespace

void SoundPlayer::SetClip(SoundRef clip) {
    if (clip != _clip)
        Stop();
    _clip = std::move(clip);
}

void SoundPlayer::SetGroup(MixerGroup group) {
    _group = group;
    ApplySettings();
}

void SoundPlayer::SetVolume(float volume) {
    _volume = NotNegative(volume);
    ApplySettings();
}

void SoundPlayer::SetPitch(float pitch) {
    _pitch = NotNegative(pitch);
    ApplySettings();
}

void SoundPlayer::SetLoops(bool loops) {
    _loops = loops;
    ApplySettings();
}

float SoundPlayer::Time() const {
    return IsPlaying() ? _voice->Time() : _cue;
}

void SoundPlayer::SetTime(float seconds) {
    // Held within the clip, so 5 s in a clip of 3 s becomes 3. Without a clip the time is lost, so
    // the clip has to be set first.
    _cue = _clip ? std::min(NotNegative(seconds), _clip->Length()) : 0;
    if (IsPlaying())
        StartAt(_cue);
}

bool SoundPlayer::IsPlaying() const {
    return _voice && !_voice->IsFinished();
}

void SoundPlayer::Play() {
    // Taking the cue also clears it, so that it serves for one start only.
    if (_clip && IsLive())
        StartAt(std::exchange(_cue, 0));
}

void SoundPlayer::Stop() {
    _voice.reset();
    _cue = 0;
}

void SoundPlayer::PlayOnce(const SoundRef& clip, float volume) {
    if (!clip || !IsLive())
        return;

    // Finished shots go first, so that they do not count towards the limit. New ones are appended,
    // which keeps the oldest at the front.
    std::erase_if(_oneShots, [](const OneShot& shot) { return shot.Playing->IsFinished(); });
    if (_oneShots.size() == MaxOneShots)
        _oneShots.erase(_oneShots.begin());
    // The shot's own volume is stored beside its voice, so that ApplySettings can multiply it by a
    // later gain.
    _oneShots.push_back({Mixer::StartVoice(clip, 0, {.Gain = Gain() * volume}), volume});
}

void SoundPlayer::OnEnable() {
    _gainChanged = Mixer::GainChanged().Subscribe([this] { ApplySettings(); });
    if (PlayOnEnable)
        Play();
}

void SoundPlayer::OnDisable() {
    _gainChanged = {};
    _oneShots.clear();
    Stop();
}

float SoundPlayer::Gain() const {
    return _volume * Mixer::Gain(_group);
}

VoiceSettings SoundPlayer::ClipSettings() const {
    return {.Gain = Gain(), .Pitch = _pitch, .Loop = _loops};
}

void SoundPlayer::StartAt(float seconds) {
    _voice = Mixer::StartVoice(_clip, seconds, ClipSettings());
}

void SoundPlayer::ApplySettings() {
    if (IsPlaying())
        _voice->Apply(ClipSettings());
    // Pitch and looping are left at their defaults here, so the player's own never reach a
    // one-shot.
    for (const OneShot& shot : _oneShots)
        shot.Playing->Apply({.Gain = Gain() * shot.Volume});
}

}  // namespace Branwick
