// Turns the description of one sound or piece of music into samples.
#pragma once

#include "Voice.h"

namespace Branwick::SoundMaker {

/// No sample goes higher, which leaves room for resampling in the mixer.
inline constexpr float PeakLimit = 0.9F;

/// The same description always gives the same samples. Throws a JsonError that names what is wrong,
/// also when the sound cannot reach its level without clipping.
Samples RenderSound(const Json& description, const Voices& voices);

}  // namespace Branwick::SoundMaker
