/*
 * Lets a row wait for a key, stores the one released and has the rows refresh. The waiting row is
 * held in one handle shared by all rows, and a shared event makes each row reload its names, since
 * binding a key here may take it from another row.
 */
#include "interface/settings/BindingSettingsVC.h"

#include "interface/settings/SettingsVC.h"
#include "platform/input/Keyboard.h"
#include "scene/persistence/PersistentData.h"
#include "scene/settings/InputManager.h"

namespace Branwick::inline UI {
namespace {

std::string BoundKeyName(const std::string& hotkey, bool alternative) {
    return std::string(KeyName(InputManager::GetKeyCode(hotkey, KeyCode::None, alternative)));
}

}

void BindingSettingsVC::OnWake() {
    _parts.PrimaryButton->Clicked.Subscribe(*this, [this] { Await(false); });
    _parts.SecondaryButton->Clicked.Subscribe(*this, [this] { Await(true); });
    _bindingsChanged.Subscribe(*this, [this] { Init(); });
}

void BindingSettingsVC::Init() {
    _parts.Label->SetKey(Key.empty() ? Key : "Hotkey" + Key);
    _parts.PrimaryText->SetText(BoundKeyName(Key, false));
    _parts.SecondaryText->SetText(BoundKeyName(Key, true));
    _parts.PrimaryButton->SetInteractable(true);
    _parts.SecondaryButton->SetInteractable(true);
    if (_awaitingBs.Get() == this)
        _awaitingBs = {};
}

void BindingSettingsVC::Await(bool alternative) {
    BindingSettingsVC* previous = _awaitingBs.Get();
    // Restores the row that was waiting, which also clears the shared handle.
    if (previous)
        previous->Init();
    // Clicking the row's other key while it waits only ends the wait; another click is needed to
    // choose that key.
    if (previous == this)
        return;

    (alternative ? _parts.SecondaryButton : _parts.PrimaryButton)->SetInteractable(false);
    (alternative ? _parts.SecondaryText : _parts.PrimaryText)->SetText("…");
    _awaitingAlternative = alternative;
    _awaitingBs = *this;
}

void BindingSettingsVC::OnLateUpdate() {
    if (_awaitingBs.Get() != this)
        return;
    // The left and right mouse buttons are left out, so the click that starts the wait is not
    // taken as the key.
    for (const KeyCode key : AllKeyCodes())
        if (key != KeyCode::MouseLeft && key != KeyCode::MouseRight && Keyboard::WentUp(key))
            return Bind(key);
}

void BindingSettingsVC::Bind(KeyCode key) const {
    // Clearing skips the unbinding, as many hotkeys may have no key. A real key is unbound before
    // it is stored, or the new binding would go too. Caches are cleared before the event, so that
    // rows read the new value.
    if (key == KeyCode::Escape)
        key = KeyCode::None;
    else
        SettingsVC::Unbind(key);
    PersistentData::SetString(InputManager::BindingKey(Key, _awaitingAlternative), KeyName(key));
    InputManager::ClearCaches();
    _bindingsChanged.Raise();
}

}
