/*
 * Runs clock, defeat check and speed record in that order, and skips all three while the level is
 * paused or won. A defeat pauses the level, so the following steps stop here too.
 */
#include "simulation/GeneralUpdater.h"

#include "game_state/statistics/UserStat.h"
#include "platform/core/Random.h"
#include "simulation/BWController.h"

#include <algorithm>
#include <limits>

namespace Branwick::inline Server {

namespace {

// The player has this many seconds to choose the speed at which the whole level is to be played.
constexpr float SpeedChoiceTime = 5;

// One random draw decides which part gets the whole step, so neither part alone tells the time
// played. At speed 2, a dt of 0.02 adds 0.04 to one of them.
void AdvanceClock(GeneralModel& general, float dt) {
    ModelProperty<float>& part = Random::Rules().Value() < 0.5f ? general.LevelTimeA : general.LevelTimeB;
    part.SetV(part.V() + general.Speed.V() * dt);
}

// -1 means that no speed is recorded yet, and 0 that it was changed after being recorded. Neither
// test here leaves 0 again.
void RecordSpeed(const GeneralModel& general) {
    if (UserStat::LevelSpeed == -1 && general.LevelTime() > SpeedChoiceTime)
        UserStat::LevelSpeed = general.Speed.V();
    if (UserStat::LevelSpeed > 0 && UserStat::LevelSpeed != general.Speed.V())
        UserStat::LevelSpeed = 0;
}

}

void GeneralUpdater::UpdateModel(BWModel& model, BWController& controller, float dt) {
    GeneralModel& general = model.GeneralModel;
    if (general.IsPaused.V() || general.Won.V())
        return;

    AdvanceClock(general, dt);
    CheckDefeat(model, controller);
    RecordSpeed(general);
}

void GeneralUpdater::CheckDefeat(BWModel& model, BWController& controller) {
    GeneralModel& general = model.GeneralModel;
    if (general.DefeatReason.V() != DefeatReason::None)
        return;

    // Stays at the largest int if no train has a known engine, and then any smaller sum of money
    // means defeat.
    int cheapestRepair = std::numeric_limits<int>::max();
    for (const TrainModel& train : model.TrainsModel.Trains.Values()) {
        if (!train.IsBroken.V())
            return;
        if (const EngineParameters* engine = controller.Configuration.FindEngine(train.Engine.PrefabId.V()))
            cheapestRepair = std::min(cheapestRepair, controller.Configuration.Settings.GetRepairPrice(*engine));
    }

    if (general.Money() < cheapestRepair) {
        general.DefeatReason.SetV(DefeatReason::Bancrupcy);
        general.IsPaused.SetV(true);
    }
}

}
