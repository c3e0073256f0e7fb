/*
 * Carries out stop, resume and reverse orders, by setting flags on the train or by having it
 * turned at once. HandleAction finds the train and keeps the statistics about the player's
 * attention; ApplyAction works on a train it is given and leaves those statistics alone.
 */
#include "simulation/handlers/ControlTrainActionHandler.h"

#include "game_state/statistics/UserStat.h"
#include "simulation/BWController.h"
#include "simulation/challenges/ChallengesUpdater.h"
#include "simulation/trains/TrainsUpdater.h"

namespace Branwick::inline Server {

void ControlTrainActionHandler::HandleAction(BWModel& model, const ControlTrainAction& action, BWClient&,
                                             BWController& controller) {
    ApplyAction(model, controller, model.TrainsModel.Trains[action.TrainId], action.Type, action.ByUser);

    // A train the player has touched was not forgotten: the count is pushed past the one arrival that would say so.
    if (action.TrainId == UserStat::FirstTrainId)
        UserStat::FirstTrainArriveCount = 2;
    // Like the count above, this is recorded whatever ByUser says.
    UserStat::TrainControlled.insert(action.TrainId);
}

void ControlTrainActionHandler::ApplyAction(BWModel& model, BWController& controller, TrainModel& trainModel,
                                            ControlTrainActionType actionType, bool byUser) {
    switch (actionType) {
        case ControlTrainActionType::Stop:
            trainModel.IsStopped.SetV(true);
            // Written on every plain stop, so a stop that is not the player's also clears a flag
            // left by an earlier one.
            trainModel.TriggerStopEvent.SetV(byUser);
            break;
        case ControlTrainActionType::Resume:
            trainModel.IsStopped.SetV(false);
            trainModel.TriggerStopEvent.SetV(false);
            break;
        case ControlTrainActionType::StopAndReverse:
            trainModel.IsStopped.SetV(true);
            // Only the wish to reverse is noted, while the Reverse case below turns the train
            // within the call.
            trainModel.ForceReverse.SetV(true);
            break;
        case ControlTrainActionType::Reverse:
            // Only reversals by the player count towards challenges.
            if (byUser)
                ChallengesUpdater::TriggerEvent(model, ChallengeEventType::TrainReversed, 1);
            trainModel.TriggerStopEvent.SetV(false);
            TrainsUpdater::ReverseTrain(model, controller, trainModel);
            break;
    }
}

}
