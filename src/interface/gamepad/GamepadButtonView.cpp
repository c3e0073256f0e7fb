/*
 * Picks the picture for one gamepad button and redraws it when the pad changes or the hotkeys are
 * suspended. Every path ends in Show.
 */
#include "interface/gamepad/GamepadButtonView.h"

#include "scene/settings/Hotkey.h"
#include "scene/templates/PrefabsHolder.h"
#include "track_input/gamepad/GamepadInfo.h"

namespace Branwick::inline UI {

void GamepadButtonView::OnStart() {
    GamepadInfo::AvailabilityChanged().Subscribe(*this, [this](GamepadModel model) { Show(model); });
    Hotkey::SuspendChanged.Subscribe(*this, [this](bool) { UpdateImage(); });
    UpdateImage();
}

void GamepadButtonView::UpdateImage() {
    Show(GamepadInfo::GamepadModel());
}

void GamepadButtonView::Show(GamepadModel model) {
    Sprite glyph;
    // Until the prefabs exist the glyph stays blank, and each failed try starts another for the
    // next frame.
    if (!PrefabsHolder::Instantinated())
        StartRoutine(UpdateNextFrame());
    else if (_forceSuspend || !Hotkey::Suspend())
        glyph = UIPrefabs::GetGamepadButton(model, _button).value_or("");

    Object().Get<Image>().Picture = glyph;
    // No glyph, no hold sign.
    if (Object().ChildCount() > 0)
        Object().Child(0).SetActive(glyph && Hold);
}

Routine GamepadButtonView::UpdateNextFrame() {
    co_await NextFrame();
    UpdateImage();
}

}
