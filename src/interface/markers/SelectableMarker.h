// A marker's share in the gamepad's navigation: the frame that highlights it, and the point that the stick aims at.
#pragma once

#include "platform/ui/Widget.h"
#include "scene/ISelectableWithGamepad.h"

namespace Branwick::inline UI {

class SelectableMarker : public ISelectableWithGamepad {
public:
    SelectableMarker(Handle<SceneObject> frame, Handle<Widget> anchor) : _gamepadSelector(frame), _anchor(anchor) {}

    bool Selected() const override { return _gamepadSelector->IsActiveSelf(); }
    void SetSelected(bool selected) override { _gamepadSelector->SetActive(selected); }
    Vec2 Position() const override { return _anchor->ScreenPosition(); }

private:
    Handle<SceneObject> _gamepadSelector;
    Handle<Widget> _anchor;
};

}
