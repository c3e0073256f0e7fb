/*
 * Synthesizes single notes, either as a sum of sine partials or as filtered noise. Play first
 * works out the pitch for every sample, with slide and vibrato, then hands that curve to Tone or
 * Noise and finally shapes the result with the envelope. A voice is not changed by playing; the
 * random generator belongs to the caller and moves on with each noise sample.
 */
#include "Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Branwick::SoundMaker {
namespace {

constexpr double Turn = 2 * std::numbers::pi;
constexpr double SamplePeriod = 1.0 / SampleRate;
/// Higher frequencies would fold back as false, lower ones.
constexpr double HighestFrequency = 0.45 * SampleRate;

double Wave(double hertz, std::size_t sample) {
    return hertz == 0 ? 0 : std::sin(Turn * hertz * SamplePeriod * static_cast<double>(sample));
}

}  // namespace

Voice::Voice(const Json& description)
    : _partials(description.GetList<glm::vec3>("partials")),
      _noiseSharpness(description.Get("noise", 0.0)),
      _attack(description.Get("attack", 0.003)),
      _decay(description.Get("decay", 0.0)),
      _release(description.Get("release", 0.05)),
      _slide(description.Get("slide", 0.0)),
      _vibrato(description.Get("vibrato", glm::vec2())),
      _tremolo(description.Get("tremolo", glm::vec2())) {
    description.AllowOnly({"partials", "noise", "attack", "decay", "release", "slide", "vibrato", "tremolo"});
    // True when both partials and noise are given, and also when neither is.
    if (_partials.empty() == IsTonal())
        description.Fail("a voice has either partials or noise");
    // Attack and release are divisors in the envelope, so they may not be zero; a decay of zero
    // means no fading.
    if (_attack <= 0 || _release <= 0 || _decay < 0 || _noiseSharpness < 0)
        description.Fail("attack, release, decay and noise must be positive");
}

Samples Voice::Play(double frequency, double seconds, std::minstd_rand& random) const {
    // The release is added to the note's length, so a note rings on into the one that follows.
    const std::vector<double> pitch = PitchCurve(frequency, SampleCount(seconds + _release));
    Samples samples = IsTonal() ? Tone(pitch) : Noise(pitch, random);
    ApplyEnvelope(samples);
    return samples;
}

std::vector<double> Voice::PitchCurve(double frequency, std::size_t count) const {
    // The slope of the pitch scale at zero, which is close enough for a small vibrato: half a
    // semitone gives 1.0289 instead of the exact 1.0293.
    constexpr double SmallSemitone = std::numbers::ln2 / 12;
    // Spreads the slide, in semitones, over the whole note with its release; -12 ends an octave
    // lower.
    const double slidePerSample = std::exp2(_slide / 12 / static_cast<double>(count));
    std::vector<double> pitch(count);
    for (std::size_t i = 0; i < count; ++i) {
        pitch[i] = frequency * (1 + SmallSemitone * _vibrato.y * Wave(_vibrato.x, i));
        frequency *= slidePerSample;
    }
    return pitch;
}

Samples Voice::Tone(const std::vector<double>& pitch) const {
    constexpr double Inaudible = 1e-4;
    Samples samples(pitch.size());
    for (const glm::vec3& partial : _partials) {
        // The third value is a decay per second: at 5, the partial falls to 1/e in 0.2 seconds.
        // The first is a multiple of the pitch, the second the starting gain.
        const double fading = std::exp(-partial.z * SamplePeriod);
        double gain = partial.y;
        double phase = 0;
        for (std::size_t i = 0; i < samples.size() && gain > Inaudible; ++i) {
            const double frequency = pitch[i] * partial.x;
            if (frequency < HighestFrequency)
                samples[i] += static_cast<float>(gain * std::sin(phase));
            // Adding up the phase keeps the wave unbroken while the pitch moves. It also advances
            // while the partial is too high to be heard, so the partial can come back in step.
            phase += Turn * frequency * SamplePeriod;
            gain *= fading;
        }
    }
    return samples;
}

// White noise through a state-variable band-pass filter, scaled so that a narrow band is as strong as a wide one.
Samples Voice::Noise(const std::vector<double>& pitch, std::minstd_rand& random) const {
    // Never divides by zero, as only voices with noise are played this way.
    const double damping = 1 / _noiseSharpness;
    Samples samples(pitch.size());
    double bandState = 0;
    double lowState = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double white = 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
        // The limit keeps the tangent finite: at 0.45 of the sample rate it is about 6.3, but it
        // grows without bound towards one half.
        const double tuning = std::tan(std::numbers::pi * std::min(pitch[i], HighestFrequency) * SamplePeriod);
        // Uses both states as the previous sample left them, so they may only be updated
        // afterwards.
        const double band = (bandState + tuning * (white - lowState)) / (1 + tuning * (tuning + damping));
        bandState = 2 * band - bandState;
        lowState += 2 * tuning * band;
        samples[i] = static_cast<float>(band * std::sqrt(damping / tuning));
    }
    return samples;
}

// Where a release overlaps an equally long attack the strength stays even: tones add by amplitude, noises by power.
void Voice::ApplyEnvelope(Samples& samples) const {
    const double fading = std::exp(-_decay * SamplePeriod);
    double gain = 1;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double risen = static_cast<double>(i) * SamplePeriod / _attack;
        const double left = static_cast<double>(samples.size() - i) * SamplePeriod / _release;
        // The smallest one wins, so a note too short for its attack turns down before it reaches
        // full strength. With an attack of 0.003 seconds, sample 48 is at half height; noise takes
        // the root, about 0.71.
        const double ramp = std::min({risen, left, 1.0});
        const double tremolo = 1 + _tremolo.y * Wave(_tremolo.x, i);
        samples[i] *= static_cast<float>(gain * tremolo * (IsTonal() ? ramp : std::sqrt(ramp)));
        gain *= fading;
    }
}

Voices ReadVoices(const Json& descriptions) {
    Voices voices;
    // Builds and checks every voice, even one that no sound uses, so a mistake in any of them
    // stops the run.
    for (const auto& [name, description] : descriptions.Members())
        voices.emplace(name, Voice(description));
    return voices;
}

}  // namespace Branwick::SoundMaker
