#include "editor/session/EditorPointer.h"

#include "editor/EditorState.h"
#include "platform/ui/pointer/PointerRouter.h"
#include "track_input/camera/Scroller.h"
#include "track_input/pointer/CursorController.h"
#include "track_input/pointer/InputController.h"

namespace Branwick::inline LevelEditor {

void EditorPointer::OnUpdate() {
    if (Pointer::Position() && !PointerRouter::IsOverWidget())
        CursorController::UpdateCursor();
}

// Late, so that the brush has followed the pointer to where it was let go.
void EditorPointer::OnLateUpdate() {
    const bool isClick = InputController::IsWorldPress() && !Scroller::IsDirty && !PointerRouter::IsOverWidget();
    if (Pointer::WentUp() && (isClick || EditorState().DraggingGizmo)) {
        PointerEvent event{.Position = Pointer::LastPosition()};
        Released.Raise(event);
    }
}

}
