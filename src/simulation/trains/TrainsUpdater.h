// Runs the trains: puts them on the track, moves them from cell to cell with their cars behind, wrecks those that
// collide or run out of track, and decides what a station does with one that rolls in. Each group of operations below
// is implemented in the file it names. All of them need an open update window.
#pragma once

#include "game_state/Fwd.h"
#include "model_framework/controller/Controller.h"
#include "utility/grid/Direction.h"

#include <optional>
#include <string>
#include <vector>

namespace Branwick::inline Server {

class BWController;

class TrainsUpdater : public IModelUpdater<BWController, BWModel> {
public:
    // For DispatchTrain: a new special train, and as many wagons as the engine pulls.
    static constexpr int NewSpecialTrain = -1;
    static constexpr int FullLoad = -1;

    // Reward coefficients are in tenths.
    static constexpr int NeutralCoefficient = 10;

    // Cells under fog, which slows an engine. Overlapping fogs list a cell once each.
    static inline std::vector<Vector2I> SlowedCells;

    // TrainsUpdater.cpp

    void UpdateModel(BWModel& model, BWController& controller, float dt) override;

    // One pass, paused or not. With no time it only lays the trains out afresh. It may be entered from inside itself.
    static void UpdateModelImpl(BWModel& model, BWController& controller, float dt);

    // TrainDispatch.cpp

    // Sends a train out of a production with all its cars still inside. Does nothing when the level does not know the
    // production's template or has no wagon for the cargo. A train sent out where there is no track is wrecked.
    static void DispatchTrain(BWModel& model, BWController& controller, const std::string& productionId, int trainId,
                              ResourceType resourceType, int vagonsCount, int rewardCoefficient,
                              const std::optional<std::string>& specialTrainPrefabId = std::nullopt);

    // TrainPlacement.cpp

    // Moves the engine into a cell; a negative distance counts back from the end of its rail there. Without track in
    // that cell the train rolls into the station it stands at, or is wrecked.
    static void PlaceEngineToCell(BWModel& model, BWController& controller, int trainId, Vector2I cell,
                                  Direction inDirection, float distance);

    // Turns a train round at once and sets it running: the engine takes the place of the rearmost vehicle on the field.
    // Ends with a pass of no time. Does nothing to a train that is not on the field.
    static void ReverseTrain(BWModel& model, BWController& controller, TrainModel& train);

    // TrainWrecks.cpp

    // The train is wrecked at the end of the pass, with a crater round the collision point if there is one.
    static void BreakTrain(TrainModel& trainModel, std::optional<Vector2I> collisionPoint);

    // TrainArrival.cpp

    // Takes one more car into the station and holds the engine back, until only the last car is left outside.
    static bool IsTrainArrived(BWModel& model, BWController& controller, int trainId, Vector2I cell,
                               Direction inDirection);
    static void TrainArrived(BWModel& model, BWController& controller, int trainId,
                             const std::string& arrivedProductionId);

    // Pays for up to maxAmount cars and returns the sum.
    static int PayForDeliver(BWController& controller, BWModel& model, const TrainModel& trainModel, int maxAmount,
                             const std::string& levelObjectId);
    static void VisitStation(int train, const std::string& station);

    // CityDeliveries.cpp

    // Whether any city near the station took goods from the train.
    static bool AddResourcesToCities(BWModel& model, BWController& controller,
                                     const LevelObjectModel& productionLevelObject, const TrainModel& trainModel);
    static bool UpgradeCity(BWController& controller, LevelObjectModel& levelObject);
    static void CheckVictory(BWModel& model, BWController& controller);
};

}
