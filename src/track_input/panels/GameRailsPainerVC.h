// Shows what the player is about to pay: for the stroke or span being planned, or for clearing the cell under the
// cursor. A price is positive for a cost and negative for a refund.
#pragma once

#include <optional>

#include "platform/ui/Label.h"
#include "utility/grid/Vector2I.h"

namespace Branwick::inline Client {

class GameRailsPainerVC final : public Component {
public:
    /// The label's parent is the panel that is shown and hidden.
    explicit GameRailsPainerVC(Label& value) : _value(value) {}

    /// The world point of the panel, and of the money that floats up from a build.
    static Vec3 PricePanelPosition();
    /// The way the stroke runs into its last cell, or the span from its first to its last, while there is one: the
    /// panels stand aside from that way, so that they hide neither the end nor the joint ahead of it.
    static std::optional<Vec3> PanelHeading();
    /// The cell's track with every removable object on the cell or, unless wholeCell, with the one under the pointer.
    static int GetCellClearPrice(bool wholeCell, Vector2I cell);

    void ShowPanel(bool showPanel, int price, const Vec3& position);

private:
    void OnWake() override;
    void OnLateUpdate() override;
    void OnRailsChange();
    void OnCursorChange();
    void ShowClearPrice();

    Handle<Label> _value;
    Vec3 _position;
};

}
