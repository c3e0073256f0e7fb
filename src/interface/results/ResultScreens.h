// Puts the briefing and victory screen, the defeat panel and the credits on the game canvas.
#pragma once

#include "scene/canvas/GameCanvasVC.h"

namespace Branwick::inline UI {

/// After the HUD, parts of which they hide.
void AddResultScreens(GameCanvasVC& canvas);

}
