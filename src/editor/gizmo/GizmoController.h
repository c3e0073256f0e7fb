// Turns what the gizmo reports into changes of the selected object.
#pragma once

#include "platform/ui/pointer/PointerHandler.h"

namespace Branwick::inline Shared {
struct LevelObjectParameters;
}

namespace Branwick::inline LevelEditor {

class GizmoController final : public Component {
public:
    /// Claims the release that ends a drag.
    static void OnPointerUp(PointerEvent& event);

    /// The nearest scale at which the object still covers a cell and stays within its footprint's leeway.
    static float AllowedScale(float scale, const LevelObjectParameters& parameters);

protected:
    void OnEnable() override;
    void OnDisable() override { _transformChanged.Reset(); }

private:
    static void GizmoTransformChanged(const Vec3& position, float rotation, const Vec3& scale, bool altitude);

    Subscription _transformChanged;
};

}
