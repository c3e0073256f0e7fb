// What the game does with a level file from another player: read it, restart it and play a little.
#pragma once

#include <cstdint>
#include <span>

namespace Branwick {

// False when the file is refused. Any other error is a fault of the game's, and is let through.
bool PlayUntrustedLevel(std::span<const std::uint8_t> levelFile);

}
