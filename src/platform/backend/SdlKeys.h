// SDL's keys and buttons as key codes; None for those the game has no name for.
#pragma once

#include "platform/input/KeyCode.h"

#include <SDL.h>

namespace Branwick {

KeyCode ToKeyCode(const SDL_Keysym& key);
KeyCode ToKeyCode(SDL_GameControllerButton button);

}  // namespace Branwick
