// The root of the in-game canvas: its layers, its scale, and where to find the main panels.
#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/core/SceneObject.h"

namespace Branwick::inline UI {
class DepotVC;
class InterfaceVC;
class TipVC;
class Tooltip;
class TooltipVC;
class VictoryScreenVC;
}

namespace Branwick::inline Client {

class GamePrefabs;
class GameRailsPainerVC;
class SafeArea;

class GameCanvasVC final : public Component {
public:
    /// Makes the canvas with its empty layers, as a root of the scene.
    static GameCanvasVC& Build();
    /// The small views that float on it, and the demolition marker.
    static void AddTemplates(GamePrefabs& prefabs);

    /// What the HUD takes of the screen's top edge, in units of the canvas.
    static constexpr float HudHeight = 72;

    /// From the bottom up. Each covers the screen.
    Handle<SceneObject> ProductionsLayer, TrainsLayer, DepotLayer, HudLayer, TutorialArrowLayer, ToolsLayer,
        TutorialLayer;
    /// Inactive unless the level is being edited.
    Handle<SceneObject> LevelEdtitorCanvas;
    Handle<SceneObject> PopupsLayer, ScreensLayer, TipsLayer;

    Handle<Client::SafeArea> SafeArea;

    // The floors above fill these in as they build their panels.
    Handle<UI::DepotVC> DepotVC;
    Handle<UI::VictoryScreenVC> VictoryScreenVC;
    Handle<UI::TooltipVC> TooltipVC;
    Handle<UI::InterfaceVC> InterfaceVC;
    Handle<UI::TipVC> TipVC;
    Handle<GameRailsPainerVC> GameRailsPainer;
    std::vector<Handle<Tooltip>> LevelInfoTooltips;

    void ShowUpdateRequiredScreen() { _updateRequiredScreen->SetActive(true); }
    void SettingsChanged();

    /// Moves a widget of this canvas over a point of the world.
    static void PinToWorld(SceneObject& widget, const Vec3& point);

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override { _settingsChanged.Reset(); }
    void OnUpdate() override;
    /// Before whatever places itself on the canvas.
    int UpdateOrder() const override { return -900; }

private:
    Handle<SceneObject> _updateRequiredScreen;
    Subscription _settingsChanged;
    Vec2 _storedSize{0};
};

/// For a level that could not be started: says so on a canvas of its own, and leads back to where it was chosen.
void ShowLevelFailure();

}
