// One engine's card in the depot: chooses it for the next train, upgrades and repairs it, and slides away while it is
// out.
#pragma once

#include "platform/ui/Layout.h"
#include "scene/objects/Markers.h"

namespace Branwick::inline Client {
class Hotkey;
struct EngineTemplate;
}

namespace Branwick::inline UI {

class ProductionRequiredResourceVC;
class Tooltip;

class DepotTrainVC final : public Component, public IDepotCard {
public:
    struct Parts {
        Handle<Widget> TrainPanel, ButtonPanel, Away;
        Handle<Image> TrainIcon, SecondaryTrainIcon;
        Handle<ProductionRequiredResourceVC> Cargo;
        Handle<SceneObject> UpgradeButton, RepairButton, TutorialArrow, TutorialUpgradeArrow;
        Handle<Label> UpgradePrice, RepairPrice;
        Handle<Button> SelectButton;
        Handle<Tooltip> CurrentEngineTooltip, UpgradeEngineTooltip;
        Handle<Hotkey> SelectHotkey;
        Handle<SceneObject> GamepadButtonNextTrain, GamepadButtonUpgradeRepair;
    } Ui;

    /// Only a repair raises it.
    static inline Event<DepotTrainVC&> RepairHandler;
    /// Null when the depot has no card of that train.
    static DepotTrainVC* Find(int trainId);

    int TrainId() const { return _trainId; }
    void SetTrainId(int trainId) override;
    void UpdateUI(const TrainModel& train, bool force) override;

    void OnSelectButtonClick();
    void OnUpgradeButtonClick();
    void OnRepairButtonClick();

    void ShowArrow(bool isUpgrade) { (isUpgrade ? Ui.TutorialUpgradeArrow : Ui.TutorialArrow)->SetActive(true); }
    void HideArrow();

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    const TrainModel& Train() const;
    void ShowAway(const TrainModel& train, bool atOnce);
    void ShowEngine(const TrainModel& train, const EngineTemplate& engine);
    void ShowIcon(const Sprite& icon, bool atOnce);
    void SetSlide(float share);
    Routine Slide(bool away);
    Routine CrossFade();

    int _trainId = -1;
    bool _isAway = false;
    RoutineHandle _slide, _crossFade;
};

}
