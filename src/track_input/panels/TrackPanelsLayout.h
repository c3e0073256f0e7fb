// The prices and the accept and cancel buttons that float over what is being built or demolished.
#pragma once

#include <optional>

#include "platform/core/Math.h"

namespace Branwick {
class Widget;
}

namespace Branwick::inline Client {

class GameCanvasVC;

namespace TrackPanelsLayout {

void Build(GameCanvasVC& canvas);

/// Moves one of the panels over a point of the world, as far as the screen has room for it there. Given the way that
/// what ends at the point runs, the panel stands beside the point instead, clear of it and of what lies ahead.
void PinOver(Widget& panel, const Vec3& point, const std::optional<Vec3>& along = std::nullopt);

}
}
