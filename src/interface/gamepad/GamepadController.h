// Runs a level from the gamepad's named actions: modes, depot, speed, and the highlight of the selection modes.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "track_input/gamepad/GamepadSelection.h"

namespace Branwick::inline Client {
class GameCanvasVC;
}

namespace Branwick::inline UI {

class TooltipVC;

class GamepadController final : public Component, public GamepadSelection {
public:
    static constexpr float LongPressTime = 1;

    /// Adds the controller, and the gamepad's own panels to the HUD, which has to be there already.
    static void Furnish(GameCanvasVC& canvas);

    void UpdateSelection();

private:
    enum class Press { None, Short, Long };

    /// Tells the presses of one action apart. Each is short, on its release, or long, but never both.
    class PressTimer {
    public:
        Press Read(std::string_view action);

    private:
        std::optional<float> _downTime;
    };

    void OnUpdate() override;
    void OnDestroy() override { ForgetSelectables(); }
    /// Before the HUD and the screens, so that the press that closes one does not also act in the level.
    int UpdateOrder() const override { return -6; }

    void ToggleLevelInfo();

    PressTimer _upgradeRepair, _speedUp, _scheduleTrain;
    /// Of the last step of the stick; none while that is released.
    std::optional<float> _lastHitTime;
    std::vector<Handle<TooltipVC>> _tooltips;
};

}
