// Mono sample buffers, and what is done to whole buffers: mixing, reverberation, looping and metering.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace Branwick::SoundMaker {

inline constexpr int SampleRate = 32000;

/// Full scale is -1 to 1.
using Samples = std::vector<float>;

std::size_t SampleCount(double seconds);

/// Adds the source from the given sample on; the mix grows as needed.
void MixIn(Samples& mix, std::span<const float> source, std::size_t start, float gain);

/// Adds the echoes of a mid-sized hall, and the time they take to die away.
void Reverberate(Samples& samples, float amount);

/// Takes out any constant offset and the rumble below hearing.
void RemoveOffset(Samples& samples);

/// Lays whatever rings on past the end over the beginning, so that the end leads into it without a seam.
void FoldIntoLoop(Samples& samples, std::size_t length);

/// Cuts the inaudible end off and fades into silence.
void TrimTail(Samples& samples);

float Peak(std::span<const float> samples);

/// The power of the loudest fifth of a second, in decibels below full scale. The ear sums over about
/// that long, so this compares a click fairly with a rumble.
float Loudness(std::span<const float> samples);

}  // namespace Branwick::SoundMaker
