// A button of the in-game menu that can hold the gamepad's highlight.
#pragma once

#include <utility>

#include "interface/gamepad/GamepadButtonView.h"

namespace Branwick::inline UI {

/// Sits on the button's object.
class GamepadMenuButtonView final : public Component {
public:
    Handle<GamepadButtonView> Glyph;
    Handle<GamepadMenuButtonView> Next, Prev;
    bool Selected = false;

    /// Deferred until every button has had its update, so that one press cannot run down the whole menu.
    void SelectAfterUpdates(GamepadMenuButtonView& other) { _nextSelected = other; }

private:
    void OnStart() override {
        if ((_face = Object().Get<Button>().Face))
            _normalColor = _face->Tint;
    }
    void OnUpdate() override { _nextSelected = {}; }
    void OnLateUpdate() override {
        if (const auto next = std::exchange(_nextSelected, {}))
            next->Selected = true;
    }
    void OnDestroy() override {
        if (_face)
            _face->Tint = _normalColor;
    }

    Handle<GamepadMenuButtonView> _nextSelected;
    Handle<Graphic> _face;
    Color _normalColor;
};

}
