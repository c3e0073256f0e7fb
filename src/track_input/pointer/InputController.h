// Turns the primary pointer into clicks on the world: one on release, and while it is held one in every frame of rails
// mode and in every other frame of demolition mode. A click goes to the controllers of whatever its ray hits.
#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/render/casts/Collider.h"
#include "utility/grid/Vector2I.h"

namespace Branwick::inline Client {

class InputController final : public Component {
public:
    /// Raised after a click has reached the rails controller.
    static inline Event<> ClickOnRailCellHandler;

    /// Where touch 0 is, or was last. In the editor, also where the mouse hovers.
    static Vec2 GetCursorPosition();
    /// (0, 0) off the terrain.
    static Vector2I GetCursorOnTerrain();
    static Ray CursorRay();
    static std::optional<RayHit> CastCursor(LayerMask layers);
    /// The cell whose centre is nearest; a tie goes to the even one.
    static Vector2I NearestCell(const Vec3& point);

    /// Whether the point is on a button, and whether it is on any widget that takes the pointer.
    static bool RayInButtonCheck(Vec2 position);
    static bool IsOverInterface(Vec2 position);
    /// The pointer is pressed, or just released, on the world: not on a button of the interface, nor behind a modal
    /// screen. The markers over the world do not count.
    static bool IsPointerInWorld();
    /// Whether the present press began on the world, clear of every widget, or was dragged off a marker in rails mode.
    static bool IsWorldPress();

    /// Whether a click on a level object may switch the junction under it: once, as a press ends.
    static bool IsClickArrowForSwitchArrowAction();

    void Click();

private:
    void OnWake() override;
    void OnUpdate() override;
    /// Before the rails controller, which reads the cursor that the clicks refresh.
    int UpdateOrder() const override { return -50; }

    void Hold();
    void TakeOverFromMarker();
    void Release();
    /// Tells the level object that the pointer has come over it.
    static void Hover();
    /// Hands a press with one finger to the track tool.
    static void ClickRails();
    bool IsRestricted() const;
};

}
