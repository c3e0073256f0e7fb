#pragma once

#include "platform/core/Math.h"

namespace Branwick::inline Client {

/// Something on the screen that the gamepad's stick can move its highlight to.
class ISelectableWithGamepad {
public:
    virtual ~ISelectableWithGamepad() = default;

    virtual bool Selected() const = 0;
    virtual void SetSelected(bool selected) = 0;
    /// On the screen.
    virtual Vec2 Position() const = 0;
    virtual void OnGamepadAction(bool alternative) = 0;
    /// The highlight skips what is not.
    virtual bool Active() const = 0;
};

}  // namespace Branwick::inline Client
