// The look of the selector's road: its camera, its panels and the railway beside them.
#pragma once

#include "front_end/selector/LevelSelector.h"

namespace Branwick::inline Menu {

/// Builds it in the scene that is being loaded, and hands its parts to the selector.
void BuildRoad(LevelSelector& selector);

}
