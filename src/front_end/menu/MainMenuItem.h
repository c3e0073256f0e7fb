// An entry of the main menu. It is underlined and joined by a line to something in the diorama, and both come alive
// under the pointer or its gamepad button.
#pragma once

#include <optional>
#include <string>

#include "front_end/menu/UILine.h"
#include "interface/gamepad/GamepadButtonView.h"
#include "platform/render/animation/ClipPlayer.h"
#include "platform/ui/controls/Button.h"

namespace Branwick::inline Menu {

class MainMenuItem final : public CachedComponentsBehaviour, public PointerHandler {
public:
    struct Parts {
        /// The two lines share a parent.
        Handle<UILine> Underline, Conector;
        /// A looping clip; may be absent.
        Handle<ClipPlayer> Animation;
        Handle<SceneObject> Target;
        /// The entry stands right of its target, so the connector leaves the underline's left end.
        bool Right = false;
        Handle<SceneObject> Marker;
        /// Empty for none.
        std::string GamepadActionName;
        /// Says whether the action has to be held.
        Handle<GamepadButtonView> Glyph;
    };

    explicit MainMenuItem(Parts parts)
        : _parts(std::move(parts)), _lineColor(_parts.Underline->Object().Get<Graphic>().Tint) {}

    void Highlight();
    void Rest();

    bool TakesPress() const override { return false; }
    void OnPointerEnter(PointerEvent&) override { Highlight(); }
    void OnPointerExit(PointerEvent&) override { Rest(); }

private:
    void OnWake() override;
    void OnUpdate() override;

    void Show(const Color& lines, bool marked);
    void PlaceLines();
    void EndLastCycle();
    void ReadGamepad();

    Parts _parts;
    Color _lineColor;
    CacheComponent<Button> _button{*this};
    CacheComponent<Widget> _rectTransform{*this};
    /// In lengths of the clip, once the highlight has ended.
    std::optional<float> _stopsAt;
    /// When the gamepad action went down; none once it has clicked, and none for a press that began on another screen,
    /// so that holding the button through a change of screen does not press and hold this entry.
    std::optional<float> _downTime;
};

}
