// The prices and the accept and cancel buttons that float over what is being built or demolished.
#pragma once

#include "platform/core/Math.h"

namespace Branwick {
class Widget;
}

namespace Branwick::inline Client {

class GameCanvasVC;

namespace TrackPanelsLayout {

void Build(GameCanvasVC& canvas);

/// Moves one of the panels over a point of the world, as far as the screen has room for it there.
void PinOver(Widget& panel, const Vec3& point);

}
}
