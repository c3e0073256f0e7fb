// What the gamepad's highlight can rest on, by mode, and how it moves. GamepadController derives from this, so above
// this floor these are also its statics.
#pragma once

#include <functional>
#include <memory>

#include "scene/ISelectableWithGamepad.h"

namespace Branwick::inline Client {

class GamepadSelection {
public:
    enum class SelectionMode {
        None,
        Stations,
        Trains,
        Junctions,
        RailStartPoint,
        RailPathPoint,
        Destroying,
        Bridges,
        Tunnels
    };

    static SelectionMode Mode();

    /// For a component. One that is destroyed drops out by itself.
    static void RegisterSelectable(SelectionMode mode, ISelectableWithGamepad& selectable, bool setSelected = false);
    /// For a plain object, which is kept until its mode is cleared.
    static void RegisterSelectable(SelectionMode mode, std::shared_ptr<ISelectableWithGamepad> selectable,
                                   bool setSelected = false);
    static void UnregisterSelectable(SelectionMode mode, const ISelectableWithGamepad& selectable);
    /// The mode still remembers where its highlight was.
    static void ClearSelectables(SelectionMode mode);

    /// Null when the mode has had no highlight yet.
    static ISelectableWithGamepad* LastSelected(SelectionMode mode);
    /// Deselects the former one, and does not select the new one, which is null or registered in that mode.
    static void SetLastSelected(SelectionMode mode, const ISelectableWithGamepad* selectable);
    static void SetSelected(SelectionMode mode, const std::function<bool(const ISelectableWithGamepad&)>& predicate);
    /// In the active mode. Deselects nothing.
    static void PickSelectableClosestToPoint(const Vec2& point);
    /// Moves the highlight to the nearest item that lies the way the stick points.
    static void Step(const Vec2& stick);
    static void Act(bool alternative);

    /// The game stands still from the one to the other.
    static void BeginSelectionMode(SelectionMode mode);
    static void EndSelectionMode();
    static void Hold();
    static void Resume();

    /// When the level goes.
    static void ForgetSelectables();
};

}
