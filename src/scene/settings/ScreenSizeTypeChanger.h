// Scales or shifts one widget by the player's screen size setting.
#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"

namespace Branwick::inline Client {

class ScreenSizeTypeChanger final : public Component {
public:
    enum class WorkMode { ChangeScaleOnly, AlsoFixPos, FixPosOnly };

    /// The widget moves from where it first stood by basePosition times the factor's excess over 1; an axis that is 0
    /// there is left alone.
    explicit ScreenSizeTypeChanger(float baseScale = 0.7f, WorkMode workMode = WorkMode::ChangeScaleOnly,
                                   Vec2 basePosition = {})
        : _baseScale(baseScale), _workMode(workMode), _basePosition(basePosition) {}

private:
    void OnEnable() override;
    void OnDisable() override { _settingsChanged.Reset(); }
    void Apply();

    float _baseScale;
    WorkMode _workMode;
    Vec2 _basePosition;
    std::optional<Vec2> _origin;
    Subscription _settingsChanged;
};

}
