/*
 * Applies a signed change to the player's money, reports it to the challenges as an amount added
 * or spent, and then checks the new balance for an achievement.
 */
#include "simulation/handlers/ChangeFundsActionHandler.h"

#include "game_state/statistics/UserStat.h"
#include "platform/core/Numbers.h"
#include "simulation/BWController.h"
#include "simulation/challenges/ChallengesUpdater.h"

namespace Branwick::inline Server {

namespace {

constexpr int Fortune = 1'000'000;

}

void ChangeFundsActionHandler::HandleAction(BWModel& model, const ChangeFundsAction& action, BWClient&,
                                            BWController& controller) {
    ChangeFunds(model, controller, action.FundsDelta);
}

void ChangeFundsActionHandler::ChangeFunds(BWModel& model, BWController&, int delta) {
    if (delta == 0)
        return;

    model.GeneralModel.AddMoney(delta);
    // Both events carry an amount without its sign: -250 is reported as 250 spent. The wrapping
    // subtraction is for the lowest int, which has no positive counterpart.
    if (delta > 0)
        ChallengesUpdater::TriggerEvent(model, ChallengeEventType::FundsAdded, delta);
    else
        ChallengesUpdater::TriggerEvent(model, ChallengeEventType::FundsSpent, WrappingSubtract(0, delta));

    // The balance counts, not the change, so spending that leaves exactly 1,000,000 qualifies too.
    if (model.GeneralModel.Money() >= Fortune)
        UserStat::SetAchievement(UserStat::Achievement::AchievementLivingItLarge);
}

}
