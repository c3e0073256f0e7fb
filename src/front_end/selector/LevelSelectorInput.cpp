/*
 * Scrolls the road with one finger and passes left-button releases to the panels under the
 * pointer. A drag raises a flag and leaves a timer running at its end; OnPointerUp ignores
 * releases while either holds.
 */
#include "front_end/selector/LevelSelectorInput.h"

#include "front_end/selector/LevelPanel.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/render/casts/Collider.h"

namespace Branwick::inline Menu {
namespace {

/// World units per pixel.
constexpr float ScrollSpeed = 0.02f;
constexpr float RestAfterDrag = 0.5f;

}

void LevelSelectorInput::OnUpdate() {
    // The sign makes the road follow the finger: 100 pixels up moves the target 2 units back.
    if (const auto touches = Pointer::Touches(); touches.size() == 1)
        _levelSelectorCamera->OnScroll(touches[0].Delta.y * -ScrollSpeed);
    if (_timer > 0)
        _timer -= Clock::Delta();
}

void LevelSelectorInput::OnBeginDrag(PointerEvent&) {
    Log::Error("BeginDrag");
    _isDragging = true;
}

void LevelSelectorInput::OnEndDrag(PointerEvent&) {
    // Covers a release reported after the drag has ended.
    _timer = RestAfterDrag;
    Log::Error("EndDrag");
    _isDragging = false;
}

void LevelSelectorInput::OnPointerUp(PointerEvent& event) {
    if (_isDragging || _timer > 0 || event.Button != MouseButton::Left)
        return;
    for (const RayHit& hit : CastRayAll(Camera::Main()->ScreenRay(event.Position)))
        if (LevelPanel* panel = hit.Target->Object().Find<LevelPanel>())
            panel->OnPanelClick();
    Log::Error("OnPointerUp");
}

}
