// The marker over a colour station: its colour, the train that waits there with its reward, and the countdown until the
// train is sent by force.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game_state/parameters/ResourceType.h"
#include "interface/markers/SelectableMarker.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "scene/objects/Markers.h"

namespace Branwick::inline UI {

class Tooltip;

class ColorStationVC final : public Component, public IColorStationMarker, public SelectableMarker {
public:
    struct Parts {
        Handle<Button> DispatchButton;
        Handle<Image> ColorIcon, OutgoingIcon;
        Handle<Label> RewardText;
        Handle<SceneObject> Outgoing, Reward, Alert, DispatchableIcon, OutsideOfSafeAreaWarning;
        Handle<SceneObject> GamepadSelector, GamepadButton;
        /// Of the countdown's ring.
        std::vector<Handle<SceneObject>> Segments;
        Handle<UI::Tooltip> Tooltip;
    };

    static void Build(SceneObject& object);
    // Takes the parts by value, so that the constructor can move them into the marker.
    explicit ColorStationVC(Parts parts);

    const std::string& ProductionId() const { return _productionId; }
    bool WarningVisible() const { return _parts.OutsideOfSafeAreaWarning->IsActiveSelf(); }
    // Read from the scene object that ShowAlert switches, so the alarm and the reward need no flag
    // of their own.
    bool AlertVisible() const { return _parts.Alert->IsActiveSelf(); }
    bool OutgoingIconVisible() const { return _parts.Outgoing->IsActiveSelf(); }

    void SetLevelObject(LevelObject& levelObject) override;
    void SetWarningVisible(bool visible) override { _parts.OutsideOfSafeAreaWarning->SetActive(visible); }
    void UpdateUI(const ProductionModel& production, ProductionObject& building) override;

    void OnDispatchClick();
    void OnGamepadAction(bool alternative) override;
    // The same flag decides whether a press on the button sends a train.
    bool Active() const override { return _canDispatch; }

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void ShowBuilt(bool built);
    // With a value it plays the arrival sound and needs the producing resource to be known, so
    // call it only on a change.
    void ShowWaiting(std::optional<ResourceType> waiting);
    void ShowAlert();
    int Reward() const;

    Parts _parts;
    std::string _productionId;
    Handle<LevelObject> _levelObject;
    // The first is empty until UpdateUI has run, the second whenever nothing waits.
    std::optional<ResourceType> _producingResource, _storedResource;
    // Set together with the waiting resource, and 0 without one.
    int _rewardCoefficient = 0;
    // The amount last written to the tag. It starts at 0 to match the tag, which is built hidden.
    int _showingReward = 0;
    float _lastAlertTime = 0;
    // Settled by UpdateUI and cleared on disabling, so a reused marker cannot dispatch until it is
    // updated again.
    bool _canDispatch = false;
};

}
