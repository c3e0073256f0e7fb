// Runs every production's cycle of taking inputs, waiting and yielding output, and lays the track that belongs to a
// production. A production whose object or template is missing does nothing.
#pragma once

#include "model_framework/controller/Controller.h"
#include "simulation/Fwd.h"

#include <string>
#include <vector>

namespace Branwick::inline Server {

class ProductionsUpdater : public IModelUpdater<BWController, BWModel> {
public:
    void UpdateModel(BWModel& model, BWController& controller, float dt) override;

    // Starts a cycle if one can start, and sets the barrier of a customs to match.
    static void StartProduction(ProductionModel& productionModel, const ProductionObjectParameters& parameters,
                                BWModel& model, BWController& controller, const std::string& productionId);
    static bool CanProduce(const BWModel& model, const ProductionModel& productionModel,
                           const ProductionObjectParameters& parameters);
    // Completes the running cycle.
    static void Produce(const std::string& productionId, ProductionModel& productionModel,
                        const ProductionObjectParameters& parameters, BWModel& model, BWController& controller);

    // ProductionTrack.cpp. Cells outside the terrain are skipped.

    // Lays or lifts the track along a customs' barrier.
    static void ChangeCustomsRailways(BWModel& model, BWController& controller, bool open,
                                      const std::string& productionId);
    // Clears the track under a production, and with buildRails lays its exit track.
    static void UpdateRailsUnderProduction(BWModel& model, const std::string& productionId, BWController& controller,
                                           bool buildRails);

private:
    void RefreshSortedKeys(const LevelObjectsModel& objects);

    std::vector<std::string> _sortedKeys;  // the producers of electricity first
};

}
