/*
 * Picks waiting trains in a cycle of ascending ids, and counts the trains that are not special.
 * Nothing is changed in the model.
 */
#include "game_state/rules/TrainModelUtils.h"

#include "game_state/model/TrainsModel.h"

#include <utility>

namespace Branwick::inline Shared {

namespace TrainModelUtils {

int NextTrainId(const TrainsModel& model, int trainId, bool allowBroken) {
    // Ids above trainId come before those that are reached by wrapping round.
    const auto rank = [trainId](int id) { return std::pair(id < trainId, id); };

    int next = -1;
    for (const auto& [id, train] : model.Trains) {
        const bool waits =
            !train.Engine.IsDispatched.V() && !train.IsSpecial.V() && (allowBroken || !train.IsBroken.V());
        // Since false sorts before true, with 1, 3 and 5 waiting the train after 3 is 5, and the
        // train after 5 is 1.
        if (waits && id >= 0 && id != trainId && (next < 0 || rank(id) < rank(next)))
            next = id;
    }
    return next;
}

int WorkingDepotTrain(const TrainsModel& trains) {
    const int next = trains.NextTrain.V();
    const TrainModel* train = trains.Trains.Find(next);
    if (!train)
        return -1;
    // Only a broken train is passed over here; one that is already dispatched is still returned if
    // the model names it as next.
    return train->IsBroken.V() ? NextTrainId(trains, next, /*allowBroken=*/false) : next;
}

int GarageTrainsCount(const TrainsModel& model) {
    int count = 0;
    for (const auto& [id, train] : model.Trains)
        count += train.IsSpecial.V() ? 0 : 1;
    return count;
}

}

}
