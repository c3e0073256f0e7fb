/*
 * Builds the tooltip panel as a hidden row of localized text and hotkey label, with its pivot at
 * the top so that it hangs down from where it is placed.
 */
#include "interface/tooltips/TooltipVC.h"

namespace Branwick::inline UI {
namespace {

constexpr float WidestTooltip = 360;

}

TooltipVC& TooltipVC::Build(const Layout& parent) {
    const Layout panel = parent.Card("Tooltip").AsRow().Pad(Theme::Edge, Theme::Gap).MaxWidth(WidestTooltip);
    panel.Radius(Theme::ControlRadius).Pivot(Anchor::Top).IgnorePointer().Hidden();
    Localized& text = panel.Text("Text").Attach<Localized>();
    return panel.Attach<TooltipVC>(text, panel.Text("Hotkey").Bold().Tint(Theme::Accent));
}

}
