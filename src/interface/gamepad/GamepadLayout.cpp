#include "interface/gamepad/GamepadButtonView.h"
#include "interface/gamepad/GamepadSelector.h"

namespace Branwick::inline UI {
namespace {

constexpr float GlyphSize = 26;
constexpr float HoldRingWidth = 4;
constexpr float FrameRadius = 16;
constexpr float FrameThickness = 4;

}

Layout GamepadButtonView::Build(const Layout& parent, GamepadButton button, bool hold, bool forceSuspend) {
    const Layout glyph =
        parent.Picture("Glyph", {}, GlyphSize).At(Anchor::BottomRight).Pivot(Anchor::Center).IgnorePointer();
    glyph.Picture("Hold", "gamepad/Hold", GlyphSize + 2 * HoldRingWidth).Hidden();
    glyph.Attach<GamepadButtonView>(button, hold, forceSuspend);
    return glyph;
}

Layout GamepadSelector::Build(const Layout& parent) {
    const Layout frame =
        parent.Box("GamepadSelector", Theme::Gold, FrameRadius).Outline(FrameThickness).Fill().IgnorePointer().Hidden();
    frame.Attach<GamepadSelector>();
    return frame;
}

}
