#include "scene/settings/Hotkey.h"

#include "platform/core/Runtime.h"
#include "platform/input/Keyboard.h"
#include "scene/settings/InputManager.h"

namespace Branwick::inline Client {
namespace {

bool suspended = false;
const ResetOnShutdown reset{[] { suspended = false; }};

}

Hotkey::Hotkey(std::string name, std::string deflt, std::string alternative)
    : Name(std::move(name)), Default(std::move(deflt)), Alternative(std::move(alternative)) {}

bool Hotkey::Suspend() {
    return suspended || Keyboard::TextEntryCaret();
}

void Hotkey::SetSuspend(bool suspend) {
    suspended = suspend;
    SuspendChanged.Raise(suspend);
}

void Hotkey::OnUpdate() {
    if (Suspend() || !InputManager::GetKeyUp(Name, Default, Alternative))
        return;
    // Also a button that takes no clicks: the key of the present build mode is how that mode is left.
    if (_button)
        _button->Clicked.Raise();
    if (_toggle)
        _toggle->SetOn(!_toggle->IsOn());
}

}
