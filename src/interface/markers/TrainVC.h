// The marker over a running train: its cargo and reward, and the buttons that stop, resume and reverse it.
#pragma once

#include <vector>

#include "game_state/actions/ControlTrainAction.h"
#include "interface/markers/SelectableMarker.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "scene/objects/Markers.h"

namespace Branwick::inline UI {

class TrainVC final : public Component, public ITrainMarker, public SelectableMarker {
public:
    struct Parts {
        /// All that shows; the root is the replica's to switch.
        Handle<SceneObject> Body;
        Handle<Button> MarkerButton, ResumeButton, ReverseButton;
        Handle<Panel> Face;
        /// A colour train shows the second in place of the first.
        Handle<Image> ResourceIcon, ColorIcon;
        Handle<Label> Reward;
        Handle<SceneObject> StopSign, GamepadSelection;
        /// Over the marker, the resume button and the reverse button.
        std::vector<Handle<SceneObject>> Arrows;
        Color NormalColor, SpecialColor;
    };

    static inline Event<> ClickPauseHandler;
    static inline Event<> ClickResumeHandler;

    static void Build(SceneObject& object);
    explicit TrainVC(Parts parts);

    int TrainId() const { return _trainId; }
    Button& MarkerButton() const { return *_parts.MarkerButton; }

    void SetTrainId(int trainId) override;
    void UpdateUI(const TrainModel& train, bool allVagonsInstantinated, bool force) override;

    void OnMarkerButtonClick();
    void OnResumeButtonClick();
    void OnReverseButtonClick();
    void OnGamepadAction(bool alternative) override;
    bool Active() const override { return _canStop || CanResume() || CanReverse(); }

    void ShowArrow(int index) { _parts.Arrows.at(index)->SetActive(true); }
    void HideArrows();

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool CanResume() const { return _parts.ResumeButton->Object().IsActiveSelf(); }
    bool CanReverse() const { return _parts.ReverseButton->Object().IsActiveSelf(); }
    void ShowCargo(const TrainModel& train);
    void ShowButtons(const TrainModel& train, bool allVagonsInstantinated);
    void Send(ControlTrainActionType order) const;

    Parts _parts;
    int _trainId = -1;
    bool _canStop = false;
};

}
