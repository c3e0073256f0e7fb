// Turns the pointer into track. In rails mode a press starts a stroke and dragging extends it; in bridge and tunnel
// mode a tap plans a span. Either stays as a preview until it is accepted or cancelled.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "scene/runtime/RailsRuntime.h"
#include "track_input/painter/RailsPainter.h"

namespace Branwick::inline Client {

/// There is one to a level, apart from the terrain's pooled chunks, and what it remembers of a stroke ends with it.
class RailsController final : public Component {
public:
    /// Throws when no level is running.
    static RailsController& Instance();
    static Client::RailsPainter& RailsPainter() { return Client::RailsPainter::GetPainter(false); }

    /// Rails mode, in play.
    bool IsActive() const;
    bool CanCancel() const;
    /// A stroke has been started, and further presses go on with it.
    bool PaintingEnabled() const { return _paintingEnabled; }

    /// In every frame in which a finger is down on the terrain in rails mode, and as it is lifted in the others.
    void Click();
    /// Pays for the stroke or the span and builds it. Short of money, a stroke is dropped and a span stays planned.
    void AcceptPainting();
    /// Without force, only in rails mode.
    void CancelPainting(bool force);
    /// Brings highlights, price and path up to date with the painter.
    void UpdateAvailableCells();

    static void PlanBridge(Vector2I cell, bool tunnel);
    static void CancelBridge();
    static void BuildBridgeOrTunnel();

private:
    void OnWake() override;
    void OnUpdate() override;
    int UpdateOrder() const override { return -40; }
    void OnInterfaceRuntimeChange();
    void OnCursorRuntimeChange();
    void PlanAgainAtCursor();
    void ExplainMissedSpan();

    void BaseOnDrag();
    void BaseOnPointerUp();
    void DropStroke();

    bool _paintingEnabled = false;
    /// Whether the present press has been told why it starts no stroke, or has no need to be.
    bool _isPressJudged = false;
    std::optional<Vector2I> _lastPoint;
    /// The grid as it was when the stroke started, and the cells that are highlighted over it.
    std::vector<CellHilight> _originalHilights;
    std::vector<Vector2I> _availableCells;
    /// The end of the stroke, where it is marked as stopped short of the pointer.
    std::optional<Vector2I> _stoppedShortAt;
};

}
