// The sound device, over OpenAL.
#pragma once

namespace Branwick {

/// Gives the mixer the system's default device. Without one this is logged, the answer is false, and the
/// game runs silent.
bool StartSoundDevice();

}  // namespace Branwick
