// Keeps the cursor under the hovering pointer, and hands each release on the world to the editor's tools in turn.
#pragma once

#include "platform/ui/pointer/PointerHandler.h"

namespace Branwick::inline LevelEditor {

class EditorPointer final : public Component {
public:
    /// Not for a press that began on a widget or dragged the camera.
    Event<PointerEvent&> Released;

protected:
    void OnUpdate() override;
    void OnLateUpdate() override;
    /// Before the brush, which reads the cursor.
    int UpdateOrder() const override { return -10; }
};

}
