// A control that is on or off.
#pragma once

#include <functional>

#include "platform/ui/controls/Control.h"

namespace Branwick {

class Toggle final : public Control {
public:
    /// Also when the value is changed from code.
    Event<bool> Changed;

    bool IsOn() const { return _on; }
    void SetOn(bool on) {
        if (on == _on)
            return;
        SetValueSilently(on);
        Changed.Raise(on);
    }
    void SetValueSilently(bool on) {
        _on = on;
        if (_look)
            _look(on);
    }

    /// How it shows its value.
    void SetLook(std::function<void(bool)> look) {
        _look = std::move(look);
        _look(_on);
    }

    void OnPointerClick(PointerEvent& event) override {
        if (Accepts(event))
            SetOn(!_on);
    }

private:
    std::function<void(bool)> _look;
    bool _on = false;
};

}
