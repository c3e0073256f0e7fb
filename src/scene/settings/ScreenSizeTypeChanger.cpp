/*
 * Applies the screen size factor to the object's scale, its widget's position or both, on enabling
 * and again at each settings change until it is disabled.
 */
#include "scene/settings/ScreenSizeTypeChanger.h"

#include "platform/ui/Widget.h"
#include "scene/settings/SettingsState.h"

namespace Branwick::inline Client {

void ScreenSizeTypeChanger::OnEnable() {
    // Taken only once, because Apply overwrites Position: a later enable would otherwise start
    // from the shifted place.
    if (!_origin)
        _origin = Object().Get<Widget>().Position;
    _settingsChanged = SettingsState::OnSettingsChange.Subscribe([this] { Apply(); });
    Apply();
}

void ScreenSizeTypeChanger::Apply() {
    const float factor = SettingsState::ScreenSizeFactor();
    if (_workMode != WorkMode::FixPosOnly)
        Object().SetLocalScale({Vec2(_baseScale * factor), 1});
    // Counted from the origin, so repeated calls do not add up: a base of 100 at factor 1.3 stands
    // 30 beyond it.
    for (const int axis : {0, 1})
        if (_workMode != WorkMode::ChangeScaleOnly && _basePosition[axis] != 0)
            Object().Get<Widget>().Position[axis] = (*_origin)[axis] + _basePosition[axis] * (factor - 1);
}

}
