// Keeps a widget that floats over the world, such as a train's marker or the buttons at the end of a stroke, off the
// markers of the buildings: where it would cover one, it moves up or down, whichever is the shorter way, until it is
// clear.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace Branwick::inline Client {

class GivesWay final : public Component {
public:
    /// The space kept between the widget and a marker, in pixels.
    static constexpr float Gap = 4;

    /// The shift that takes `mover` clear of every one of `markers` and keeps it between the screen's bottom and the
    /// ceiling: up or down, whichever is shorter. None when it is already clear, or when neither way clears it.
    static std::optional<float> ShiftClearOf(const Rect& mover, const std::vector<Rect>& markers, float ceiling);

    /// How far `mover` must rise to be clear of every one of `markers`; 0 when it is clear already.
    static float RiseClearOf(const Rect& mover, const std::vector<Rect>& markers);
    /// What a marker covers on the screen: its face, and the badges, bubbles and rows that hang from it.
    static std::optional<Rect> FootprintOf(const SceneObject& marker);

    /// Widgets besides the markers that this keeps off while they are shown, such as the price beside a stroke's
    /// buttons, which is placed on its own and would otherwise be covered by the buttons as they give way.
    std::vector<Handle<SceneObject>> AlsoClearOf;

private:
    /// The markers, and those of `AlsoClearOf` that are shown.
    const std::vector<Rect>& WithCompanions() const;
    void OnLateUpdate() override;
    /// After the markers and panels have been pinned for the frame, and after they hover.
    int UpdateOrder() const override { return 200; }

    /// Where this put the widget, and by how much it had moved it: a widget that nobody has moved since is still
    /// shifted.
    std::optional<Vec2> _placedAt;
    Vec2 _shift{0};
};

}  // namespace Branwick::inline Client
