// The marker over a production or station: its stock, its progress, its inputs, and the buttons that build it and send
// a train from it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game_state/parameters/ProductionObjectParameters.h"
#include "interface/markers/AbstractProductionCounterVC.h"
#include "interface/markers/SelectableMarker.h"
#include "platform/ui/controls/Button.h"
#include "scene/objects/Markers.h"
#include "scene/templates/Templates.h"

namespace Branwick::inline UI {

class ProductionRequiredResourceVC;
class SwitchDecompositorVC;
class Tooltip;

class ProductionVC final : public AbstractProductionCounterVC,
                           public IProductionMarker,
                           public SelectableMarker,
                           public PointerHandler {
public:
    // How the gauge is painted: Background tints ProductionIcon, while Fill and Filling set the
    // colour and the fill kind of the filler. ShowProgress chooses one Look in each refresh.
    struct Look {
        Color Background, Fill;
        FillKind Filling;
    };
    // The pieces of the widget that the marker drives. The constructor reads GamepadSelector and
    // ResourcesPanel for a base class before it moves the whole set into _parts, so ResourcesPanel
    // must be valid by then.
    struct Parts {
        Handle<SceneObject> ResourcesPanel, DecompositorPanel;
        TemplateRef DecompositionButtonPrefab;
        Handle<Button> DispatchButton, BuildButton;
        Handle<Label> BuildPriceText, MarketLabelText, MaxValueText;
        Handle<Panel> ProductionIcon, ProgressBar;
        Handle<SceneObject> MainIcon, PaidDrivethroughIcon, ForbiddenCircle, MarketLabel, DispatchableIcon;
        Handle<SceneObject> OutsideOfSafeAreaWarning, GamepadSelector, TutorialArrow, TutorialDownArrow;
        Handle<UI::Tooltip> Tooltip;
        /// Special is for time-based productions.
        Look Normal, Special;
    };

    // Names of child objects, joined into paths such as "BuildButton/DisableImage". The widget's
    // hierarchy has to use the same names, or the cover is not found.
    static constexpr const char* DISPATCH_BUTTON = "DispatchButton";
    static constexpr const char* BUILD_BUTTON = "BuildButton";
    static constexpr const char* DISABLE_IMAGE = "DisableImage";

    /// The dispatch button was pressed in play, whether or not a train left.
    static inline Event<Shared::ResourceType> ClickHandler;
    // Raised after the build action has been sent, with the resource that the marker shows. A
    // press refused for lack of money does not raise it.
    static inline Event<Shared::ResourceType> BuildHandler;

    /// The buttons are blocked while a stroke or a demolition waits for the player's answer.
    static inline bool IsDisable = false;
    // Blocks the buttons of all markers through the one static flag and covers those that are
    // shown; ResetAllProductionVC undoes both.
    static void SetAllProductionVCDisable();
    static void ResetAllProductionVC();
    static void SetCoverImageActive(const ProductionVC& marker, std::string_view button, bool active);
    /// Those that are shown.
    static std::vector<ProductionVC*> All();

    static void Build(SceneObject& object, TemplateRef outputButton);
    ProductionVC(CounterParts counter, Parts parts);

    const std::string& ProductionId() const { return _productionId; }
    // Null until the first UpdateUI, like ProductionObject().
    const Shared::ProductionModel* ProductionModel() const { return _productionModel; }
    Client::ProductionObject* ProductionObject() const { return _productionObject.Get(); }
    Panel& ProductionIcon() const { return *_parts.ProductionIcon; }
    Button& BuildButton() const { return *_parts.BuildButton; }
    bool WarningVisible() const { return _parts.OutsideOfSafeAreaWarning->IsActiveSelf(); }

    void SetLevelObject(LevelObject& levelObject) override;
    void SetWarningVisible(bool visible) override { _parts.OutsideOfSafeAreaWarning->SetActive(visible); }
    void SetHide(bool hide) override { Object().SetActive(!hide); }
    // Keeps a pointer to the model and a handle to the building, which presses and hovering use
    // until the next call.
    void UpdateUI(const Shared::ProductionModel& production, Client::ProductionObject& building,
                  bool hoverChanged) override;

    void SetResourceType(Shared::ResourceType resource) override;
    void SetMaxValue(int capacity) override;

    void OnBuidButtonClick();
    void OnDispatchButtonClick();
    void OnGamepadAction(bool alternative) override;
    // True when the main gamepad action has something to do: a production to build, or a train to
    // send.
    bool Active() const override { return IsIncomplete() || _canDispatch; }
    /// Tells the player why the buttons are blocked.
    static void ShowMessage();

    // Leaves the other arrow as it is; HideArrow switches off both.
    void ShowArrow(bool down) { (down ? _parts.TutorialDownArrow : _parts.TutorialArrow)->SetActive(true); }
    void HideArrow();

    bool TakesPress() const override { return false; }
    void OnPointerEnter(PointerEvent&) override { SetHovered(true); }
    void OnPointerExit(PointerEvent&) override { SetHovered(false); }

private:
    using Mechanics = ProductionObjectSpecialMechanics;
    // What the value label shows: the stock, the capacity alone, or nothing. ChooseCountStyle
    // decides, and the base class learns of it through HideValueLabel and ShowOnlyStoreCapatity.
    enum class CountStyle { Number, CapacityOnly, None };

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool AlwaysShowValueLabel() const override { return true; }
    bool HideValueLabel() const override { return _countStyle == CountStyle::None; }
    bool ShowOnlyStoreCapatity() const override { return _countStyle == CountStyle::CapacityOnly; }
    void SetFullfilled(bool fulfilled) override;

    const ProductionObjectParameters& Parameters() const;
    // Also false while there is no building, whereas Parameters() may be called only once there is
    // one.
    bool Is(Mechanics mechanics) const { return _productionObject && Parameters().SpecialMechanics == mechanics; }
    // Also false while there is no model, so a marker without one does not count as waiting to be
    // built.
    bool IsIncomplete() const;
    void SetHovered(bool hovered);
    /// True when the press goes no further: the buttons are blocked, or the level is being edited.
    bool DivertPress();
    void Dispatch();
    void PlayBuildingOnce();
    void SwitchToNextOutput();
    void UpdateTooltip();

    // The refresh, in ProductionVCRefresh.cpp.
    void ShowKind();
    void ShowPrices();
    // Reads both the model and the building, so UpdateUI has to store them first.
    Shared::ResourceType ShownResource() const;
    int Stock(Shared::ResourceType output) const;
    bool CanDispatch() const;
    CountStyle ChooseCountStyle() const;
    void ShowStock();
    void ShowStateIcon();
    void ShowProgress();
    void RebuildInputs(std::vector<Shared::ResourceType> inputs);
    void ShowInputs();
    void ShowOutputs();
    void AnimateBuilding();

    Parts _parts;
    // Goes into every action that the marker sends.
    std::string _productionId;
    Handle<LevelObject> _levelObject;
    // Not owned: the model has to outlive its use by this marker.
    const Shared::ProductionModel* _productionModel = nullptr;
    Handle<Client::ProductionObject> _productionObject;

    // The inputs that _requiredResourceVCs was built for, index for index. RebuildInputs replaces
    // both lists together, because ShowInputs uses one index for the two.
    std::vector<Shared::ResourceType> _requiredResources;
    std::vector<Handle<ProductionRequiredResourceVC>> _requiredResourceVCs;
    std::vector<Handle<SwitchDecompositorVC>> _outputButtons;
    // The prices last written to the labels, empty before the first, so that an unchanged price is
    // not formatted in every frame.
    std::optional<int> _shownFee, _shownBuildPrice;
    CountStyle _countStyle = CountStyle::Number;
    /// Taken for another production, and not refreshed yet.
    bool _isFresh = true;
    // Worked out once per refresh and read by presses, by Active() and by the choice of
    // DispatchableIcon.
    bool _canDispatch = false;
    bool _hovered = false;
    Subscription _localeChanged;
};

}
