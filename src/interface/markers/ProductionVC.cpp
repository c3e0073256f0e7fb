/*
 * Handles what happens to a production's marker between two refreshes: presses, gamepad actions,
 * reuse for another level object, and the tooltip. A press first goes through DivertPress, which
 * consumes it while the shared IsDisable block is on or the level is being edited. What gets past
 * it is checked against the tutorial restrictions and sent on as an action that names the
 * production by its id. SetLevelObject supplies that id, but the model and the building arrive
 * only with UpdateUI, so the helpers that ask about them also accept null.
 */
#include "interface/markers/ProductionVC.h"

#include <algorithm>

#include "game_state/actions/BuildProductionAction.h"
#include "game_state/actions/ChangeProducingResourceAction.h"
#include "game_state/actions/DispatchTrainAction.h"
#include "game_state/model/BWModel.h"
#include "game_state/rules/TrainModelUtils.h"
#include "interface/markers/ResourceIcons.h"
#include "interface/markers/TipVC.h"
#include "interface/tooltips/Tooltip.h"
#include "localisation/Locale.h"
#include "platform/input/Pointer.h"
#include "scene/canvas/Localized.h"
#include "scene/level/Game.h"
#include "scene/level/LevelLoader.h"
#include "scene/money/MoneyUtils.h"
#include "scene/objects/LevelObject.h"
#include "scene/objects/ProductionObject.h"
#include "scene/runtime/GameRuntime.h"
#include "scene/settings/TutorialRestrictions.h"
#include "simulation/BWClient.h"
#include "track_input/gamepad/GamepadSelection.h"

namespace Branwick::inline UI {
namespace {

constexpr auto SelectedAmong = GamepadSelection::SelectionMode::Stations;

void CoverAll(bool covered) {
    for (const ProductionVC* marker : ProductionVC::All())
        for (const char* button : {ProductionVC::DISPATCH_BUTTON, ProductionVC::BUILD_BUTTON})
            ProductionVC::SetCoverImageActive(*marker, button, covered);
}

}

ProductionVC::ProductionVC(CounterParts counter, Parts parts)
    : AbstractProductionCounterVC(std::move(counter)),
      SelectableMarker(parts.GamepadSelector, parts.ResourcesPanel->Get<Widget>()),
      _parts(std::move(parts)) {}

std::vector<ProductionVC*> ProductionVC::All() {
    return Game::GameCanvasVC().ProductionsLayer->FindAllInChildren<ProductionVC>();
}

void ProductionVC::SetAllProductionVCDisable() {
    // The exchange returns the earlier state, so a second call while the block is on does not walk
    // all the markers again.
    if (!std::exchange(IsDisable, true))
        CoverAll(true);
}

// Also when the block is off: a marker that appears lifts the block, but leaves the covers.
void ProductionVC::ResetAllProductionVC() {
    IsDisable = false;
    CoverAll(false);
}

void ProductionVC::SetCoverImageActive(const ProductionVC& marker, std::string_view button, bool active) {
    // A button without a cover image is skipped, so callers need not know which buttons have one.
    if (SceneObject* cover = marker.Object().FindChild(fmt::format("{}/{}", button, DISABLE_IMAGE)))
        cover->SetActive(active);
}

void ProductionVC::ShowMessage() {
    const InterfaceRuntime& mode = Game::Runtime().InterfaceRuntime;
    // The tip names the operation that is waiting, demolition first if both modes are on, and asks
    // the player to confirm or cancel it. With neither mode on, no tip appears.
    const bool isDestroying = mode.IsDestroying && !LevelLoader::IsEditing();
    if (isDestroying || mode.IsBuildingRails)
        Game::GameCanvasVC().TipVC->Show(
            fmt::format("{}，请先确认/取消当前操作。", isDestroying ? "损坏铁路拆除中" : "铁路建设中"));
}

void ProductionVC::OnWake() {
    _parts.DispatchButton->Clicked.Subscribe(*this, [this] { OnDispatchButtonClick(); });
    _parts.BuildButton->Clicked.Subscribe(*this, [this] { OnBuidButtonClick(); });
}

void ProductionVC::OnEnable() {
    // All() searches this layer, so a marker is found there, and can be covered, only after it has
    // been moved into it.
    Object().SetParent(Game::GameCanvasVC().ProductionsLayer.Get());
    _localeChanged = Localized::LocaleChanged.Subscribe([this] { UpdateTooltip(); });
    GamepadSelection::RegisterSelectable(SelectedAmong, *this);
    SetSelected(false);
    IsDisable = false;
}

void ProductionVC::OnDisable() {
    _localeChanged.Reset();
    // A hover left over here would show the inputs of an unbuilt production when the marker comes
    // back without the pointer on it.
    _hovered = false;
    GamepadSelection::UnregisterSelectable(SelectedAmong, *this);
}

void ProductionVC::SetLevelObject(LevelObject& levelObject) {
    _levelObject = levelObject;
    _productionId = levelObject.RuntimeId;
    // Forces the next UpdateUI to set the icon and the tooltip, even if the new production has the
    // same resource and dispatch state as the one before.
    _isFresh = true;
    HideArrow();
    for (const char* button : {DISPATCH_BUTTON, BUILD_BUTTON})
        SetCoverImageActive(*this, button, false);
}

void ProductionVC::HideArrow() {
    _parts.TutorialArrow->SetActive(false);
    _parts.TutorialDownArrow->SetActive(false);
}

const ProductionObjectParameters& ProductionVC::Parameters() const {
    return _productionObject->Parameters();
}

bool ProductionVC::IsIncomplete() const {
    return _productionModel && _productionModel->Incomplete.V();
}

void ProductionVC::SetHovered(bool hovered) {
    _hovered = hovered;
    // A built production shows its inputs anyway, so only an unbuilt one needs a refresh here.
    if (IsLive() && IsIncomplete() && _productionObject)
        UpdateUI(*_productionModel, *_productionObject, true);
}

void ProductionVC::SetResourceType(Shared::ResourceType resource) {
    // ShowStock calls this in each refresh; leaving early keeps the tooltip from being rewritten
    // every time.
    if (ShowsResource(resource))
        return;
    AbstractProductionCounterVC::SetResourceType(resource);
    UpdateTooltip();
}

void ProductionVC::SetMaxValue(int capacity) {
    // Compared before the base class receives the new capacity, so the text is written only on a
    // change: 8 gives "/8".
    if (capacity != MaxValue())
        _parts.MaxValueText->SetText(fmt::format("/{}", capacity));
    AbstractProductionCounterVC::SetMaxValue(capacity);
}

void ProductionVC::SetFullfilled(bool fulfilled) {
    AbstractProductionCounterVC::SetFullfilled(fulfilled);
    _parts.MaxValueText->Object().SetActive(!fulfilled);
    UpdateTooltip();
}

// With no building set, each Is() answers false and the plain production text is used. The release
// variant follows the active state of DispatchableIcon, so the icon has to be switched before this
// is called.
void ProductionVC::UpdateTooltip() {
    Tooltip& tooltip = *_parts.Tooltip;
    if (Is(Mechanics::ExplodingMountain))
        tooltip.SetKey("TooltipRequires", {Locale::DynamiteRes()});
    else if (Is(Mechanics::Customs))
        tooltip.SetKey("Customs", {});
    else if (Is(Mechanics::EmbargoStation))
        tooltip.SetKey("TooltipEmbargo", {ResourceName(ResourceType())});
    else
        tooltip.SetKey(_parts.DispatchableIcon->IsActiveSelf() ? "TooltipProducesRelease" : "TooltipProduces",
                       {ResourceName(ResourceType()), Value(), MaxValue()});
}

bool ProductionVC::DivertPress() {
    // The block is tested before the editor, so a blocked press selects nothing there either.
    if (IsDisable)
        ShowMessage();
    else if (LevelLoader::IsEditing())
        SelectInEditor(*_levelObject);
    else
        return false;
    return true;
}

void ProductionVC::OnBuidButtonClick() {
    // IsIncomplete also proves that _productionModel is set, which the price below relies on.
    if (DivertPress() || TutorialRestrictions::Forbids(Restrictes::CantBuildProduction) || !IsIncomplete())
        return;
    const int price = _productionModel->BuildPrice.V();
    if (Game::Model().GeneralModel.Money() < price)
        return MoneyUtils::NotEnoughMoneyAtPointer();

    // The max keeps a negative price from paying the player: 50 changes the funds by -50, and -50
    // by 0.
    MoneyUtils::ChangeFunds(-std::max(price, 0));
    Game::ActionSender().SendAction(BuildProductionAction{_productionId});
    BuildHandler.Raise(ResourceType());
}

void ProductionVC::OnDispatchButtonClick() {
    if (DivertPress())
        return;
    // _canDispatch is the answer of the last refresh. It starts as false, so a press before the
    // first UpdateUI cannot reach the null model in Dispatch.
    if (_canDispatch && !TutorialRestrictions::Forbids(Restrictes::CantSendTrain))
        Dispatch();
    ClickHandler.Raise(ResourceType());
}

void ProductionVC::Dispatch() {
    // A negative answer means that no locomotive is free: the player is told, and nothing is paid
    // or sent.
    if (TrainModelUtils::WorkingDepotTrain(Game::Model().TrainsModel) < 0)
        return MoneyUtils::NoFreeLocomotives({Pointer::LastPosition(), 0}, true);

    // A market is paid for each train. Its fee is in TimeToProduce, the same field that
    // CanDispatch compares with the funds.
    if (Is(Mechanics::Market)) {
        MoneyUtils::ChangeFunds(-std::max(_productionModel->TimeToProduce.V(), 0));
        PlayBuildingOnce();
    }
    Game::ActionSender().SendAction(DispatchTrainAction{_productionId});
}

void ProductionVC::PlayBuildingOnce() {
    _productionObject->SetAnimationEnabled(true);
    // An animation that is still playing runs on; only one that has stopped is rewound.
    if (!_productionObject->AnimationPlaying())
        _productionObject->RewindAnimation(true);
}

void ProductionVC::OnGamepadAction(bool alternative) {
    if (alternative)
        SwitchToNextOutput();
    else if (IsIncomplete())
        OnBuidButtonClick();
    else
        OnDispatchButtonClick();
}

void ProductionVC::SwitchToNextOutput() {
    if (!Is(Mechanics::Decompositor) || _productionModel->ProducingResources.IsEmpty())
        return;
    const auto& outputs = _productionModel->ProducingResources.Value();
    // Wraps round: of the outputs A, B, C, the one after C is A. A current output that is not in
    // the list also leads to A. The test for an empty list above keeps begin() valid.
    auto next = std::ranges::find(outputs, _productionModel->ProducingResource.V());
    if (next == outputs.end() || ++next == outputs.end())
        next = outputs.begin();
    Game::ActionSender().SendAction(ChangeProducingResourceAction{_productionId, *next});
}

}
