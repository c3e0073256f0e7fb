// Draws a new seed for the terrain's mesh.
#pragma once

namespace Branwick::inline Shared {

struct RandomizeLevelAction {};

}
