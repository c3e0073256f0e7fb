/*
 * Keeps the depot's buy button in step with the trains model, takes the money for depot purchases,
 * and lets a key move on to the next train. PropertyChanged draws the price and the room left from
 * TrainsModel. The click and key handlers read that model but never write to it: they send
 * actions, while Pay changes the funds directly.
 */
#include "interface/depot/DepotVC.h"

#include "game_state/actions/AddTrainAction.h"
#include "game_state/actions/SetNextTrainAction.h"
#include "game_state/rules/TrainModelUtils.h"
#include "scene/level/Game.h"
#include "scene/money/MoneyUtils.h"
#include "scene/settings/InputManager.h"
#include "scene/settings/TutorialRestrictions.h"
#include "simulation/BWController.h"

namespace Branwick::inline UI {
namespace {

int NewEnginePrice(const TrainsModel& trains) {
    const auto& configuration = Game::SynchronizedConfiguration();
    const EngineParameters* engine =
        configuration.FindEngine(configuration.EngineOfEpoch(trains.InitialTrainEpoch.V()));
    return engine ? Game::Settings().GetEnginePrice(*engine) : 0;
}

bool HasRoom(const TrainsModel& trains) {
    return TrainModelUtils::GarageTrainsCount(trains) < trains.MaximumTrainCount.V();
}

}

void DepotVC::PropertyChanged(TrainsModel& trains, BWModel&) {
    // The empty text covers the first call, when the epoch need not have changed yet.
    if (trains.InitialTrainEpoch.IsChanged() || AddTrainPrice->Text().empty())
        AddTrainPrice->SetText(MoneyUtils::FormatCurrencyK(NewEnginePrice(trains)));
    AddTrainTransform->SetActive(HasRoom(trains));
}

bool DepotVC::Pay(int price) {
    const bool canAfford = Game::Model().GeneralModel.Money() >= price;
    if (canAfford)
        MoneyUtils::ChangeFunds(-price);
    else
        MoneyUtils::NotEnoughMoneyAtPointer();
    return canAfford;
}

void DepotVC::OnAddTrainButtonClick() {
    const TrainsModel& trains = Game::Model().TrainsModel;
    // Pay has to come last, since it takes the money at once. A forbidden or full purchase then
    // stops before the charge.
    if (!TutorialRestrictions::Forbids(Restrictes::CantBuyTrain) && HasRoom(trains) && Pay(NewEnginePrice(trains)))
        Game::ActionSender().SendAction(AddTrainAction{});
}

void DepotVC::OnUpdate() {
    if (!InputManager::GetKeyUp("NextTrain", KeyCode::Tab, KeyCode::None))
        return;
    const TrainsModel& trains = Game::Model().TrainsModel;
    // An id of -1 means there is no train to switch to.
    if (const int id = TrainModelUtils::NextTrainId(trains, trains.NextTrain.V(), false); id != -1)
        Game::ActionSender().SendAction(SetNextTrainAction{id});
}

}
