// A control that is clicked.
#pragma once

#include "platform/ui/controls/Control.h"

namespace Branwick {

class Button : public Control {
public:
    Event<> Clicked;

    /// As a player's click would: nothing happens unless it is live and interactable.
    void Click() {
        if (IsLive() && IsInteractable())
            Clicked.Raise();
    }

    void OnPointerClick(PointerEvent& event) override {
        if (Accepts(event))
            Click();
    }
};

}
