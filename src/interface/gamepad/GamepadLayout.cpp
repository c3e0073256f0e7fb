/*
 * Builds the gamepad's additions to a finished HUD: the cross of mode buttons, the speed
 * indicators, the button glyphs and the highlight frame. Furnish finds its places through the
 * handles in InterfaceVC::Ui, so the mode and speed buttons must exist before it runs. The
 * components attached here then do the showing and hiding themselves.
 */
#include "interface/gamepad/GamepadButtonView.h"
#include "interface/gamepad/GamepadController.h"
#include "interface/gamepad/GamepadModeSelectorVC.h"
#include "interface/gamepad/GamepadSelector.h"
#include "interface/hud/InterfaceVC.h"
#include "scene/canvas/GameCanvasVC.h"
#include "scene/settings/ScreenSizeTypeChanger.h"

namespace Branwick::inline UI {
namespace {

constexpr float GlyphSize = 26;
constexpr float HoldRingWidth = 4;
constexpr float FrameRadius = 16;
constexpr float FrameThickness = 4;
constexpr float CellSize = Theme::Target;

using InterfaceMode = InterfaceVC::InterfaceMode;

Layout ModeButton(const Layout& parent, const char* name, Sprite icon, GamepadButton glyph) {
    const Layout button = parent.IconButton(name, std::move(icon), ButtonKind::Raised, CellSize);
    GamepadButtonView::Build(button, glyph);
    return button;
}

Layout Filler(const Layout& grid) {
    return grid.Add("Filler").Size(CellSize, CellSize);
}

void BuildModeSelector(const InterfaceVC& hud) {
    const auto classic = [&](InterfaceMode mode) { return hud.Ui.ModeButtons[static_cast<int>(mode)]; };
    GamepadModeSelectorVC::Parts ui;
    ui.Classics = {classic(InterfaceMode::Rails), classic(InterfaceMode::Bridges), classic(InterfaceMode::Tunnels),
                   classic(InterfaceMode::Destroying)};
    // The classic buttons share one parent, so hiding it hides the whole row. The cross goes
    // beside that parent, not inside it, or it would vanish too.
    ui.ClassicsPanel = *ui.Classics.Rails->Object().Parent();

    // Inactive until Ui is filled in, because OnEnable applies the layout at once and reads these
    // handles.
    const Layout holder = Layout(*ui.ClassicsPanel->Parent()).Add("GamepadModes").Fill().Hidden();
    const Layout panel = holder.Row("Panel").Across(Align::End).Dock(Anchor::BottomLeft).IgnorePointer();
    panel.Attach<ScreenSizeTypeChanger>(1.f);
    const Layout cross = panel.Grid("Cross");
    ui.Panel = panel;
    ui.Grid = cross;
    // The order of adding is the order of the cells, three to a row: Rails between fillers, then
    // bridge, empty centre and tunnel, then Destroy between fillers. Fillers 0 and 1 are the
    // bridge's column, 2 and 3 the tunnel's. Hiding a tool with its two fillers takes out a whole
    // column and keeps the others aligned.
    ui.Fillers[0] = Filler(cross);
    ui.Pad.Rails = ModeButton(cross, "PadRails", "ui/Rails", GamepadButton::DPadU);
    ui.Fillers[2] = Filler(cross);
    ui.Pad.Bridge = ModeButton(cross, "PadBridge", "ui/Bridge", GamepadButton::DPadL);
    Filler(cross);
    ui.Pad.Tunnel = ModeButton(cross, "PadTunnel", "ui/Tunnel", GamepadButton::DPadR);
    ui.Fillers[1] = Filler(cross);
    ui.Pad.Destroy = ModeButton(cross, "PadDestroy", "ui/Demolish", GamepadButton::DPadD);
    ui.Fillers[3] = Filler(cross);
    ui.Junctions = ModeButton(panel, "PadJunctions", "ui/Junction", GamepadButton::L2);
    ui.Stations = ModeButton(panel, "PadStations", "ui/Station", GamepadButton::L1);
    ui.Trains = ModeButton(panel, "PadTrains", "ui/Engine", GamepadButton::R1);
    holder.Attach<GamepadModeSelectorVC>().Ui = ui;
    holder.Object().SetActive(true);
}

void BuildSpeedSelector(const InterfaceVC& hud) {
    const Layout holder = Layout(*hud.Ui.SpeedFaces[0]->Parent()).Add("GamepadSpeed").At(Anchor::BottomRight);
    GamepadButtonView::Build(holder, GamepadButton::R2);
    auto& selector = holder.Attach<GamepadSpeedSelectorVC>();
    for (size_t i = 0; i < InterfaceVC::Speeds.size(); ++i)
        selector.Indicators[i] = holder.Icon("Indicator", fmt::format("ui/Speed{}", InterfaceVC::Speeds[i])).Hidden();
}

}

void GamepadController::Furnish(GameCanvasVC& canvas) {
    BuildModeSelector(*canvas.InterfaceVC);
    BuildSpeedSelector(*canvas.InterfaceVC);
    canvas.Object().Add<GamepadController>();
}

void GamepadModeSelectorVC::SetColumns(int count) {
    // The width leaves room for exactly this many cells, with gaps only between them: three
    // columns make three cells and two gaps.
    Ui.Grid->Width = static_cast<float>(count) * (CellSize + Theme::Gap) - Theme::Gap;
}

Layout GamepadButtonView::Build(const Layout& parent, GamepadButton button, bool hold, bool forceSuspend) {
    // With its pivot in the centre the glyph straddles the parent's corner. It ignores the
    // pointer, so clicks still reach the button below.
    const Layout glyph =
        parent.Picture("Glyph", {}, GlyphSize).At(Anchor::BottomRight).Pivot(Anchor::Center).IgnorePointer();
    // Has to be the first child, which is where Show looks for it. At 26 + 2 * 4 = 34 it reaches 4
    // past the glyph on each side.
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
