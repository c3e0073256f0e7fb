// How fast the world's decorations and sounds run. They are also shown outside a level, as in the garage.
#pragma once

namespace Branwick::inline Client::GamePace {

/// The game's speed; 1 outside a level.
float Speed();
/// The pitch of a running sound: the speed, but 0 while paused and outside a level.
float Pitch();

}
