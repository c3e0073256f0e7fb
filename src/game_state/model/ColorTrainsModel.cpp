/*
 * Merges the state of a colour-train level and fills up a short build schedule after reading.
 */
#include "game_state/model/ColorTrainsModel.h"

#include "game_state/model/Merge.h"

namespace Branwick::inline Shared {

ColorTrainsModel::ColorTrainsModel() = default;

void ColorTrainsModel::AfterRead() {
    // A schedule of 4 items gains two with zero count and empty mask; one longer than 6 is left
    // alone.
    while (BuildSchedule.Count() < BuildScheduleLength)
        BuildSchedule.Add({});
}

void ColorTrainsModel::Set(ColorTrainsModel& other) {
    Limit.Set(other.Limit);
    SetList(Pool, other.Pool);
    Timeout.Set(other.Timeout);
    Interval.Set(other.Interval);
    ForcedProduction.Set(other.ForcedProduction);
    ForcedTimeout.Set(other.ForcedTimeout);
    TrainsScheduled.Set(other.TrainsScheduled);
    SetList(BuildSchedule, other.BuildSchedule);
    SetDictionary(Schedule, other.Schedule);
    SetDictionary(RewardCoefficient, other.RewardCoefficient);
}

}
