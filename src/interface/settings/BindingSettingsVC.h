// One row of the key bindings: a hotkey with its primary and its alternative key. After a click on either, the next
// key that is released takes its place; Escape clears it. Only one row waits at a time.
#pragma once

#include <string>

#include "platform/input/KeyCode.h"
#include "platform/ui/controls/Button.h"
#include "scene/canvas/Localized.h"

namespace Branwick::inline UI {

class BindingSettingsVC final : public Component {
public:
    struct Parts {
        Handle<Localized> Label;
        Handle<Branwick::Label> PrimaryText, SecondaryText;
        Handle<Button> PrimaryButton, SecondaryButton;
    };

    BindingSettingsVC(std::string key, Parts parts) : Key(std::move(key)), _parts(std::move(parts)) {}

    /// The hotkey's name.
    const std::string Key;

    /// Shows the stored keys, and ends this row's wait.
    void Init();
    /// While this holds, keys are meant for a row and for nothing else.
    static bool IsAwaitingKey() { return static_cast<bool>(_awaitingBs); }

protected:
    void OnWake() override;
    void OnEnable() override { Init(); }
    void OnDisable() override { Init(); }
    void OnLateUpdate() override;

private:
    void Await(bool alternative);
    void Bind(KeyCode key) const;

    static inline Handle<BindingSettingsVC> _awaitingBs;
    static inline Event<> _bindingsChanged;

    Parts _parts;
    bool _awaitingAlternative = false;
};

}
