/*
 * Passes the player's answer to the rails controller, then raises AcceptHandler, so its
 * subscribers run after the stroke or span has been dealt with. Position and heading come from the
 * price panel, which keeps the two side by side.
 */
#include "track_input/panels/PainterButtons.h"

#include "scene/level/Game.h"
#include "scene/runtime/GameRuntime.h"
#include "track_input/painter/BridgePainter.h"
#include "track_input/painter/RailsController.h"
#include "track_input/panels/GameRailsPainerVC.h"

namespace Branwick::inline Client {

void PainterButton::Accept() {
    RailsController::Instance().AcceptPainting();
    AcceptHandler.Raise(true);
}

void PainterButton::Cancel() {
    if (Game::Runtime().InterfaceRuntime.IsBuildingSpan())
        RailsController::CancelBridge();
    else
        RailsController::Instance().CancelPainting(false);
    AcceptHandler.Raise(false);
}

bool PainterButtons::IsBridge() {
    return BridgePainter::Length() > 0;
}

std::optional<Vec3> PainterButtons::Subject() const {
    // A planned span shows the buttons by itself, even with painting disabled.
    const bool hasStroke =
        RailsController::Instance().PaintingEnabled() && RailsController::RailsPainter().IsPainging();
    return hasStroke || IsBridge() ? std::optional(GameRailsPainerVC::PricePanelPosition()) : std::nullopt;
}

std::optional<Vec3> PainterButtons::Heading() const {
    return GameRailsPainerVC::PanelHeading();
}

}
