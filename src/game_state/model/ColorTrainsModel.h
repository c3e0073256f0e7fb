// The state of a colour-train level, in which coloured trains are handed out to colour stations on a schedule. In
// every mask here, bit i stands for the colour ColorA + i.
#pragma once

#include "game_state/parameters/ResourceType.h"
#include "model_framework/Mirrorcast.h"

#include <string>
#include <vector>

namespace Branwick::inline Shared {

struct BuildScheduleItem {
    int Scheduled = 0;  // the count of scheduled trains at which a station is built
    int Mask = 0;       // the colours it may have

    MODEL_VALUE(BuildScheduleItem, Scheduled, Mask);

    friend bool operator==(const BuildScheduleItem&, const BuildScheduleItem&) = default;
};

class ColorTrainsModel : public ComplexModelProperty {
public:
    MODEL_RECORD(ColorTrainsModel);

    static constexpr int DefaultInterval = 15;  // seconds
    static constexpr int BuildScheduleLength = 6;
    static constexpr int PlainRewardCoefficient = 10;

    ModelProperty<int> MODEL_FIELD(Limit);              // trains to hand out; below 1 the level has none
    ListModelProperty<ResourceType> MODEL_FIELD(Pool);  // taken from the end
    ModelProperty<float> MODEL_FIELD(Timeout);          // seconds until the next one
    ModelProperty<float> MODEL_FIELD(Interval);
    ModelProperty<std::string> MODEL_FIELD(ForcedProduction);  // the station about to be emptied by force, if any
    ModelProperty<float> MODEL_FIELD(ForcedTimeout);
    ModelProperty<int> MODEL_FIELD(TrainsScheduled);
    // The interval in seconds that applies from a count of scheduled trains on.
    DictionaryModelProperty<int, int> MODEL_FIELD(Schedule, {0, DefaultInterval});
    ListModelProperty<BuildScheduleItem> MODEL_FIELD(BuildSchedule,
                                                     std::vector<BuildScheduleItem>(BuildScheduleLength));
    // In tenths, by the mask of the train's and the station's colours.
    DictionaryModelProperty<int, int> MODEL_FIELD(RewardCoefficient);

    ColorTrainsModel();

    void Set(ColorTrainsModel& other);

    // Pads a short build schedule.
    void AfterRead() override;
};

}
