// Hands out the colours of a colour-train level: one per interval, to a free colour station. When all stations are
// full and the player dawdles it sends a train itself, and it builds further stations as the level's schedule asks.
#pragma once

#include "model_framework/controller/Controller.h"
#include "simulation/Fwd.h"

#include <optional>
#include <string>
#include <utility>

namespace Branwick::inline Server {

class ColorTrainsUpdater : public IModelUpdater<BWController, BWModel> {
public:
    static constexpr float InitialForcedTimeout = 10;  // seconds

    void UpdateModel(BWModel& model, BWController& controller, float dt) override;

    // Gives the next colour to a free station, or starts the forced countdown when there is none. It does not look at
    // the level's limit.
    static void ScheduleTrain(BWModel& model, BWController& controller);
    // Builds the stations that are due at the present count of scheduled trains.
    static void CheckBuildSchedule(BWModel& model, BWController& controller);

    // Takes a colour from the pool and counts it as scheduled. Nothing when the pool has run out and cannot be
    // refilled.
    static std::optional<ResourceType> DequeueNext(BWModel& model, BWController& controller, ResourceType exclude);
    // Appends the colours of the built stations in random order; false when they are fewer than two different ones.
    static bool GeneratePool(BWModel& model, BWController& controller);

    static int GetNextInterval(const BWModel& model);
    // The reward for a pair of colours in either order, in tenths.
    static int GetCoefficient(const BWModel& model, ResourceType a, ResourceType b);
    static bool IsColoredResource(ResourceType rt);

    // The first production of that colour with its id; the production is null when there is none.
    static std::pair<std::string, const ProductionModel*> Find(const BWModel& model, ResourceType color);
};

}
