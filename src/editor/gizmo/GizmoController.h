// Turns what the gizmo reports into changes of the selected object.
#pragma once

#include "platform/ui/pointer/PointerHandler.h"

namespace Branwick::inline LevelEditor {

class GizmoController final : public Component {
public:
    /// Claims the release that ends a drag.
    static void OnPointerUp(PointerEvent& event);

protected:
    void OnEnable() override;
    void OnDisable() override { _transformChanged.Reset(); }

private:
    static void GizmoTransformChanged(const Vec3& position, float rotation, const Vec3& scale, bool altitude);

    Subscription _transformChanged;
};

}
