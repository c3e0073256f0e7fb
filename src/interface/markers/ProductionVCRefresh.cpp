// What a production's marker shows. It runs in every frame, so only texts and counters are kept from one to the next.
#include <algorithm>

#include "game_state/model/BWModel.h"
#include "interface/markers/ProductionRequiredResourceVC.h"
#include "interface/markers/ProductionVC.h"
#include "interface/markers/ResourceIcons.h"
#include "interface/markers/SwitchDecompositorVC.h"
#include "platform/core/Numbers.h"
#include "scene/level/Game.h"
#include "scene/money/MoneyUtils.h"
#include "scene/objects/ProductionObject.h"
#include "scene/templates/GamePrefabs.h"

namespace Branwick::inline UI {
namespace {

// The progress bar moves in steps of 1/48: a progress of 0.51 makes 24.48 steps, rounded to 24,
// and so a fill of 0.5.
constexpr float ProgressSteps = 48;

void ShowPrice(Label& label, std::optional<int>& shown, int price) {
    // The exchange stores the new price and returns the old one. An empty optional differs from
    // every price, so the first call writes the text even for 0.
    if (std::exchange(shown, price) != price)
        label.SetText(MoneyUtils::FormatCurrency(price, false));
}

/// Equal inputs fill their counters in turn.
std::vector<int> Distribute(const std::vector<ResourceType>& stored, const std::vector<ResourceType>& inputs) {
    // With inputs A, A, B and a store of A, A, A, B, the first two A go to counters 0 and 1, the
    // third goes round to 0 again, and B goes to 2, which gives 2, 1, 1.
    std::vector<int> counts(inputs.size());
    size_t next = 0;
    for (const ResourceType resource : stored) {
        // Looks through one full round, starting after the last counter filled. A stored resource
        // that is no input matches nothing and leaves next alone; without inputs the loop does not
        // run, so the modulo never sees a zero.
        for (size_t step = 0; step < inputs.size(); ++step) {
            const size_t index = (next + step) % inputs.size();
            if (inputs[index] == resource) {
                ++counts[index];
                next = index + 1;
                break;
            }
        }
    }
    return counts;
}

// The view comes from the pool, so whoever takes it has to hand it back with Pool::Release.
template <class View>
View& TakeInto(SceneObject& panel, const ObjectTemplate& prefab) {
    View& view = Pool::Instantiate<View>(prefab);
    view.Object().SetParent(&panel);
    return view;
}

}

// The order matters. All steps read the model and the building, so these are stored first.
// ShowStock comes before the icon, the progress and the outputs, which use the resource, value,
// capacity or count style that it sets. _isFresh is cleared last, because ShowStateIcon and the
// tooltip still test it.
void ProductionVC::UpdateUI(const Shared::ProductionModel& production, Client::ProductionObject& building, bool) {
    _productionModel = &production;
    _productionObject = building;
    _canDispatch = CanDispatch();

    ShowKind();
    ShowPrices();
    ShowStock();
    ShowStateIcon();
    ShowProgress();
    ShowInputs();
    ShowOutputs();
    AnimateBuilding();

    // The icon promises a train, so it also needs a next train in the model. A press does not
    // depend on this: Dispatch looks for a locomotive itself.
    const bool hasTrain = _canDispatch && Game::Model().TrainsModel.NextTrain.V() != -1;
    if (_isFresh || hasTrain != _parts.DispatchableIcon->IsActiveSelf()) {
        _parts.DispatchableIcon->SetActive(hasTrain);
        UpdateTooltip();
    }
    _isFresh = false;
}

void ProductionVC::ShowKind() {
    const bool isToll = Is(Mechanics::PaidDrivethrough);
    _parts.MainIcon->SetActive(!isToll);
    _parts.PaidDrivethroughIcon->SetActive(isToll);
    _parts.ForbiddenCircle->SetActive(Is(Mechanics::EmbargoStation));
}

void ProductionVC::ShowPrices() {
    const Shared::ProductionModel& production = *_productionModel;
    const bool isMarket = Is(Mechanics::Market);
    // The fee has no field of its own: a market keeps it in TimeToProduce, a paid drive-through in
    // StoreSize. Until the production is built, only its build price is shown.
    const bool hasFee = !IsIncomplete() && (isMarket || Is(Mechanics::PaidDrivethrough));
    _parts.MarketLabel->SetActive(hasFee);
    if (hasFee)
        ShowPrice(*_parts.MarketLabelText, _shownFee, (isMarket ? production.TimeToProduce : production.StoreSize).V());

    _parts.BuildButton->Object().SetActive(IsIncomplete());
    if (IsIncomplete())
        ShowPrice(*_parts.BuildPriceText, _shownBuildPrice, production.BuildPrice.V());
}

ResourceType ProductionVC::ShownResource() const {
    // Where the output can vary, the model knows the current one; otherwise the building's
    // parameters fix it.
    const bool isChosen = Parameters().AllowChangeProducingResources || Is(Mechanics::Decompositor) ||
                          _productionModel->CustomResouceProduced.V();
    return isChosen ? _productionModel->ProducingResource.V() : Parameters().ProducingResource;
}

int ProductionVC::Stock(Shared::ResourceType output) const {
    // A decompositor keeps its different products in one list, so a store of A, B, A gives 2 for
    // A. Other kinds have a single number, and output plays no part.
    return Is(Mechanics::Decompositor)
               ? int(std::ranges::count(_productionModel->StoredProducedResources.Value(), output))
               : _productionModel->ProducedResources.V();
}

bool ProductionVC::CanDispatch() const {
    // From these no train is sent, whatever their stock.
    if (Is(Mechanics::PaidDrivethrough) || Is(Mechanics::CountedDrivethrough) || Is(Mechanics::Customs) ||
        Is(Mechanics::ExplodingMountain) || Parameters().TimeBasedProduction ||
        ShownResource() == ResourceType::Electricity)
        return false;
    if (Stock(ShownResource()) < 1 || _productionModel->Blocked.V() || IsIncomplete())
        return false;
    // Funds equal to the fee are enough for a market: 50 pays for 50.
    return !Is(Mechanics::Market) || Game::Model().GeneralModel.Money() >= _productionModel->TimeToProduce.V();
}

ProductionVC::CountStyle ProductionVC::ChooseCountStyle() const {
    const bool isCustoms = Is(Mechanics::Customs);
    // These cases come first, so an unbuilt production shows no count whatever its kind. Customs
    // that pass the test show their capacity alone, and only if they require something.
    if (IsIncomplete() || Parameters().TimeBasedProduction || Is(Mechanics::ExplodingMountain) ||
        Is(Mechanics::EmbargoStation) || Is(Mechanics::PaidDrivethrough) ||
        (isCustoms && _productionModel->ProducingResource.V() == ResourceType::Electricity))
        return CountStyle::None;
    if (isCustoms || ShownResource() == ResourceType::Electricity)
        return _productionModel->RequiredResources.IsEmpty() ? CountStyle::None : CountStyle::CapacityOnly;
    return CountStyle::Number;
}

void ProductionVC::ShowStock() {
    // Replaced before SetValue, since the base class asks for the style through the overrides that
    // read _countStyle.
    const CountStyle before = std::exchange(_countStyle, ChooseCountStyle());
    SetMaxValue(_productionModel->StoreSize.V());
    // Customs keep their resource out of the main counter; ShowInputs gives it to the input
    // counters instead.
    if (!Is(Mechanics::Customs))
        SetResourceType(ShownResource());
    SetValue(Stock(ShownResource()));

    // A new style has to reach the label even when the stock has not changed, which is why the
    // value is applied again.
    if (_countStyle == CountStyle::None)
        HideBubble();
    else if (_countStyle != before)
        ApplyValueAgain();
}

void ProductionVC::ShowStateIcon() {
    using enum SpecialResourceType;
    const bool isProducing = _productionModel->IsProducing.V();
    // Icons that follow a state are set in every refresh. The plain resource icon is needed only
    // on a fresh marker: SetResourceType leaves early for an equal resource, and the previous
    // production's state icon would stay.
    if (Is(Mechanics::ExplodingMountain))
        ShowIcon(ResourceIcon(Explosion));
    else if (Is(Mechanics::Customs))
        ShowIcon(ResourceIcon(isProducing ? CustomsOpen : CustomsClosed));
    else if (Is(Mechanics::CountedDrivethrough))
        ShowIcon(ResourceIcon(Value() > 0 ? CustomsOpen : CustomsClosed));
    else if (ShowsResource(ResourceType::Electricity))
        ShowIcon(PowerIcon(isProducing));
    else if (_isFresh)
        ShowIcon(ResourceIcon(ResourceType()));
}

void ProductionVC::ShowProgress() {
    const Shared::ProductionModel& production = *_productionModel;
    const bool isMountain = Is(Mechanics::ExplodingMountain);
    const bool isTimed = Parameters().TimeBasedProduction && !isMountain;
    // Testing TimeToProduce here keeps the division below from dividing by zero. 30 of 120 gives
    // 0.25, and a time past the end stays at 1.
    const bool isRunning = production.IsProducing.V() && production.TimeToProduce.V() > 0;
    const float progress = isRunning ? Clamp01(production.ProductionTime.V() / float(production.TimeToProduce.V())) : 0;

    const Look& look = isTimed ? _parts.Special : _parts.Normal;
    _parts.ProductionIcon->Tint = look.Background;
    Filler()->Tint = look.Fill;
    Filler()->Fill = look.Filling;
    // A timed production fills the gauge with its progress and needs no bar. For the others the
    // gauge is the stock, 3 of 12 being 0.25, and it stays empty when no number is shown.
    if (isTimed)
        Filler()->FillAmount = progress;
    else
        Filler()->FillAmount =
            _countStyle == CountStyle::Number ? InverseLerp(0, float(MaxValue()), float(Value())) : 0;

    _parts.ProgressBar->Object().SetActive(production.IsProducing.V() && !isTimed && !isMountain);
    _parts.ProgressBar->FillAmount = RoundHalfToEven(progress * ProgressSteps) / ProgressSteps;
}

void ProductionVC::RebuildInputs(std::vector<Shared::ResourceType> inputs) {
    // The list is emptied by the exchange before the counters go back to the pool, so it holds no
    // released one.
    for (auto& counter : std::exchange(_requiredResourceVCs, {}))
        Pool::Release(counter);
    _requiredResources = std::move(inputs);
    for (const Shared::ResourceType input : _requiredResources) {
        auto& counter = TakeInto<ProductionRequiredResourceVC>(*_parts.ResourcesPanel,
                                                               *Game::Prefabs().UI.ProductionRequiredResourceVC);
        counter.SetResourceType(input);
        _requiredResourceVCs.emplace_back(counter);
    }
}

void ProductionVC::ShowInputs() {
    const Shared::ProductionModel& production = *_productionModel;
    std::vector<Shared::ResourceType> inputs = production.RequiredResources.Value();
    // Every slot of customs counts the one ProducingResource, so of the required resources only
    // their number matters.
    if (Is(Mechanics::Customs))
        std::ranges::fill(inputs, production.ProducingResource.V());
    // Order counts in this comparison, because counters and inputs are matched by index.
    if (inputs != _requiredResources)
        RebuildInputs(std::move(inputs));

    const std::vector<int> counts = Distribute(production.StoredResources.Value(), _requiredResources);
    for (size_t i = 0; i < counts.size(); ++i) {
        // Power is not stored but on or off, so its counter gets 1 or 0 from IsEnergized.
        const bool isPower = _requiredResources[i] == ResourceType::Electricity;
        _requiredResourceVCs[i]->SetMaxValue(production.StoreSize.V());
        _requiredResourceVCs[i]->SetValue(isPower ? int(production.IsEnergized.V()) : counts[i]);
    }
    // Before the production is built, its inputs appear only under the pointer.
    _parts.ResourcesPanel->SetActive(!IsIncomplete() || _hovered);
}

void ProductionVC::ShowOutputs() {
    const auto& outputs = _productionModel->ProducingResources.Value();
    // One button fewer than outputs, as the marker itself shows the current one. The test for an
    // empty list keeps size() - 1 from wrapping to a huge number.
    const size_t wanted = Is(Mechanics::Decompositor) && !outputs.empty() ? outputs.size() - 1 : 0;
    _parts.DecompositorPanel->SetActive(wanted > 0);

    for (; _outputButtons.size() > wanted; _outputButtons.pop_back())
        Pool::Release(_outputButtons.back());
    while (_outputButtons.size() < wanted) {
        auto& button = TakeInto<SwitchDecompositorVC>(*_parts.DecompositorPanel, *_parts.DecompositionButtonPrefab);
        button.ProductionVC = *this;
        _outputButtons.emplace_back(button);
    }

    auto button = _outputButtons.begin();
    // With outputs A, B, C and B on the marker, the two buttons get A and C. The test against
    // end() matters when there are no buttons, or when the shown resource is not among the
    // outputs.
    for (const Shared::ResourceType output : outputs)
        if (output != ResourceType() && button != _outputButtons.end())
            (*button++)->Show(output, Stock(output), MaxValue());
}

void ProductionVC::AnimateBuilding() {
    const Shared::ProductionModel& production = *_productionModel;
    const auto setGate = [this](bool open) {
        _productionObject->SetClip(open ? ProductionObject::OpenClip : ProductionObject::CloseClip);
    };
    // The gate of customs is open while they produce, that of a counted drive-through while
    // ProducedResources is above 0. A blocked drive-through keeps the clip it has.
    if (Is(Mechanics::Customs))
        setGate(production.IsProducing.V());
    else if (Is(Mechanics::CountedDrivethrough) && !production.Blocked.V())
        setGate(production.ProducedResources.V() > 0);
    else if (Is(Mechanics::Warehouse) && production.ProducedResources.IsChanged())
        PlayBuildingOnce();
}

}
