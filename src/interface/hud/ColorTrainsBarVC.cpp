/*
 * Draws the colour-train bar from ColorTrainsModel and sends the request for an early train.
 * ScheduleTrain is static and asks the model afresh, so the HUD button and the gamepad can both
 * call it.
 */
#include "interface/hud/ColorTrainsBarVC.h"

#include <fmt/format.h>

#include "game_state/actions/ScheduleTrainAction.h"
#include "game_state/rules/ProductionModelUtils.h"
#include "platform/audio/SoundPlayer.h"
#include "scene/level/Game.h"
#include "scene/templates/GamePrefabs.h"
#include "simulation/BWController.h"

namespace Branwick::inline UI {
namespace {

bool HasFreeColourStation(const BWModel& model) {
    for (const auto& [id, production] : model.LevelObjectsModel.Productions) {
        const auto* parameters = ProductionModelUtils::FindParameters(model, Game::Controller(), id);
        const bool isColourStation =
            parameters && parameters->SpecialMechanics == ProductionObjectSpecialMechanics::ColorStation;
        // One finished station with nothing in store is enough. Productions without parameters
        // never count.
        if (isColourStation && !production.Incomplete.V() && production.StoredResources.Count() == 0)
            return true;
    }
    return false;
}

}

void ColorTrainsBarVC::PropertyChanged(ColorTrainsModel& trains, BWModel&) {
    const int scheduled = trains.TrainsScheduled.V(), limit = trains.Limit.V();
    Ui.Bar->SetActive(limit > 0);
    Ui.ValueText->SetText(fmt::format("{}/{}", scheduled, limit));
    Ui.Fill->FillAmount = static_cast<float>(scheduled) / static_cast<float>(limit);
    // The button goes once every train of the limit is scheduled.
    Ui.ScheduleButton->SetActive(scheduled < limit);
    // Fills as the wait runs down: a timeout of 3 in an interval of 12 gives 0.75.
    Ui.ButtonFill->FillAmount = 1 - trains.Timeout.V() / trains.Interval.V();
}

void ColorTrainsBarVC::ScheduleTrain() {
    // A refusal sends no action and only plays a sound.
    if (Game::Model().ColorTrainsModel.ForcedProduction.V().empty() && HasFreeColourStation(Game::Model()))
        Game::ActionSender().SendAction(ScheduleTrainAction{});
    else
        Game::SoundSource().PlayOnce(Game::Prefabs().Sound.MoneyNotEnough);
}

}
