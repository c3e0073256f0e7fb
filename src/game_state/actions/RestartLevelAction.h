// Brings a freshly loaded level into its starting state.
#pragma once

namespace Branwick::inline Shared {

struct RestartLevelAction {};

}
