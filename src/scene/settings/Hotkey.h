// Presses the button, or flips the toggle, of its own object when a named hotkey is released.
#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Toggle.h"
#include "utility/scene/CachedComponentsBehaviour.h"

namespace Branwick::inline Client {

class Hotkey final : public CachedComponentsBehaviour {
public:
    explicit Hotkey(std::string name = {}, std::string deflt = "None", std::string alternative = "None");

    std::string Name;
    /// The names of the keys that serve while no binding is stored.
    std::string Default;
    std::string Alternative;

    /// Silences every Hotkey while a modal screen is open or text is being typed. InputManager goes on answering.
    static bool Suspend();
    static void SetSuspend(bool suspend);
    /// Raised by every SetSuspend, even one that changes nothing.
    static inline Event<bool> SuspendChanged;

private:
    void OnUpdate() override;

    CacheComponent<Button> _button{*this};
    CacheComponent<Toggle> _toggle{*this};
};

}
