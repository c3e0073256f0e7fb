// Swaps the HUD's row of mode buttons for a cross like the gamepad's own while a pad with glyphs is connected.
#pragma once

#include <array>

#include "platform/ui/Layout.h"
#include "scene/templates/UIPrefabs.h"

namespace Branwick::inline UI {

class GamepadModeSelectorVC final : public Component {
public:
    struct Tools {
        Handle<Button> Rails, Bridge, Tunnel, Destroy;
    };
    struct Parts {
        Handle<SceneObject> Panel, ClassicsPanel;
        Tools Pad, Classics;
        Handle<Button> Trains, Stations, Junctions;
        /// Above and below the bridge, then the tunnel.
        std::array<Handle<SceneObject>, 4> Fillers;
        Handle<Widget> Grid;
    } Ui;

    void Apply(GamepadModel model);

private:
    void OnWake() override;
    void OnEnable() override;
    void OnUpdate() override;
    void SetColumns(int count);

    GamepadModel _model = GamepadModel::N_A;
};

/// The gamepad's speed indicators. They are kept hidden: the HUD's own speed button shows the speed.
class GamepadSpeedSelectorVC final : public Component {
public:
    std::array<Handle<SceneObject>, 3> Indicators;

private:
    void OnUpdate() override;
};

}
