/*
 * Shows the stock and capacity of one output through the counter, and on a click sends an action
 * with the production's id and the resource that the counter holds, so Show has to come before the
 * first click.
 */
#include "interface/markers/SwitchDecompositorVC.h"

#include "game_state/actions/ChangeProducingResourceAction.h"
#include "interface/markers/ProductionVC.h"
#include "scene/level/Game.h"
#include "simulation/BWClient.h"

namespace Branwick::inline UI {

void SwitchDecompositorVC::Show(ResourceType output, int stock, int capacity) {
    _productionRequiredResourceVC->SetResourceType(output);
    _productionRequiredResourceVC->SetMaxValue(capacity);
    _productionRequiredResourceVC->SetValue(stock);
}

void SwitchDecompositorVC::OnClick() {
    Game::ActionSender().SendAction(
        ChangeProducingResourceAction{ProductionVC->ProductionId(), Counter().ResourceType()});
}

}
