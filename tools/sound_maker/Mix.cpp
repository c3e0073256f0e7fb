/*
 * Works on whole sample buffers in place. Reverberate sends the sound through parallel echo lines,
 * whose sum then passes through the scatter filters one after another before it joins the dry
 * sound. Reverberate and RemoveOffset both lengthen the buffer, so they belong before FoldIntoLoop
 * and TrimTail, which settle its final length. Peak and Loudness only measure.
 */
#include "Mix.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Branwick::SoundMaker {
namespace {

constexpr double ReverbSeconds = 1.8;  // to fall by 60 dB
constexpr float WallBrightness = 0.55F;
// In samples, and without common factors, so that echoes do not pile up on one another.
constexpr std::array<std::size_t, 6> EchoDelays{863, 977, 1091, 1213, 1361, 1499};
constexpr std::array<std::size_t, 3> ScatterDelays{383, 167, 59};

void AddEchoes(const Samples& dry, std::size_t delay, Samples& wet) {
    // Chosen so that every line falls by 60 dB, a factor of 0.001, in the same time. A delay of
    // 863 samples passes often and keeps about 0.90 each time; one of 1499 keeps about 0.84.
    const auto feedback = static_cast<float>(std::pow(0.001, static_cast<double>(delay) / SampleRate / ReverbSeconds));
    Samples line(delay);
    float dulled = 0;
    for (std::size_t i = 0; i < dry.size(); ++i) {
        // The line is a ring: until it is overwritten below, the slot holds what was stored one
        // delay ago.
        float& slot = line[i % delay];
        wet[i] += slot;
        // A low-pass filter inside the loop, so high tones lose more than low ones with every
        // echo.
        dulled += WallBrightness * (slot - dulled);
        slot = dry[i] + feedback * dulled;
    }
}

/// An all-pass filter: it smears single echoes into a wash without colouring them.
void Scatter(Samples& samples, std::size_t delay) {
    constexpr float Feedback = 0.6F;
    Samples line(delay);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        float& slot = line[i % delay];
        const float fed = samples[i] + Feedback * slot;
        samples[i] = slot - Feedback * fed;
        slot = fed;
    }
}

}  // namespace

std::size_t SampleCount(double seconds) {
    // Rounds to the nearest sample, so 0.1 seconds are 3200. Negative times must not get here, as
    // the result is unsigned.
    return static_cast<std::size_t>(std::llround(seconds * SampleRate));
}

void MixIn(Samples& mix, std::span<const float> source, std::size_t start, float gain) {
    // Only ever grows the mix, with silence. The source must not be a view of the mix itself,
    // because growing can move the samples.
    mix.resize(std::max(mix.size(), start + source.size()));
    for (std::size_t i = 0; i < source.size(); ++i)
        mix[start + i] += gain * source[i];
}

void Reverberate(Samples& samples, float amount) {
    // Room for the tail has to exist before the echoes run, since they go no further than the
    // buffer.
    samples.resize(samples.size() + SampleCount(ReverbSeconds));
    Samples wet(samples.size());
    for (const std::size_t delay : EchoDelays)
        AddEchoes(samples, delay, wet);
    for (const std::size_t delay : ScatterDelays)
        Scatter(wet, delay);
    MixIn(samples, wet, 0, amount / EchoDelays.size());
}

void RemoveOffset(Samples& samples) {
    constexpr float Tracking = 0.004F;  // about 20 Hz
    constexpr double SettlingSeconds = 0.1;
    // The tracked offset outlives the sound and would end in a step. Over these 3200 samples it
    // shrinks by 0.996 each time, to a few millionths.
    samples.resize(samples.size() + SampleCount(SettlingSeconds));
    float offset = 0;
    for (float& sample : samples) {
        offset += Tracking * (sample - offset);
        sample -= offset;
    }
}

// The length must not be zero. With a length of 100, samples 150 and 250 are both added to sample
// 50; a buffer shorter than the length is filled up with silence.
void FoldIntoLoop(Samples& samples, std::size_t length) {
    for (std::size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    samples.resize(length);
}

void TrimTail(Samples& samples) {
    constexpr float AudibleShare = 0.002F;
    constexpr double FadeSeconds = 0.01;
    const float audible = Peak(samples) * AudibleShare;
    // The comparison is strict, so an entirely silent buffer, whose threshold is 0, keeps its
    // length.
    while (!samples.empty() && std::abs(samples.back()) < audible)
        samples.pop_back();

    const std::size_t fade = std::min(samples.size(), SampleCount(FadeSeconds));
    // Runs backwards from the last sample, which becomes exactly 0. A sound shorter than the fade
    // is faded as a whole.
    for (std::size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

float Loudness(std::span<const float> samples) {
    const std::size_t window = SampleCount(0.2);
    double energy = 0;
    double loudest = 0;
    // Keeps a running sum of squares over the last 6400 samples: each new one is added and the one
    // that leaves the window is taken off. The sum is divided by the full window even for shorter
    // sounds, so a brief click counts as quieter. Silence gives minus infinity.
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= window)
            energy -= samples[i - window] * samples[i - window];
        loudest = std::max(loudest, energy);
    }
    return static_cast<float>(10 * std::log10(loudest / static_cast<double>(window)));
}

}  // namespace Branwick::SoundMaker
