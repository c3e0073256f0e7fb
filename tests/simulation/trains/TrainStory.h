// A story on one straight line, with a mine at its western end that sends out whatever the story needs.
#pragma once

#include "game_state/rules/RailsModelUtils.h"
#include "simulation/trains/TrainsUpdater.h"
#include "support/simulation/StoryTest.h"

namespace Branwick {

class TrainStory : public StoryTest {
protected:
    static constexpr int Line = 10;
    static constexpr Vector2I WestEnd{5, Line};
    static constexpr Vector2I EastEnd{24, Line};

    TrainStory() : mine(PlaceStation("Mine", WestEnd, Direction::E)) { Model().TrainsModel.InitialTrainCount.SetV(2); }

    // Returns the id of the station at the eastern end.
    std::string BuildLineTo(const std::string& prefabId) {
        const std::string id = PlaceStation(prefabId, EastEnd, Direction::W);
        LayTrack({WestEnd, EastEnd});
        return id;
    }

    void SendOut(const std::string& station, ResourceType cargo, int vagons, int trainId = 0, int coefficient = 10) {
        TrainsUpdater::DispatchTrain(Model(), Controller(), station, trainId, cargo, vagons, coefficient);
    }

    // Starts the level with this cargo waiting at the mine, and sends it off as the player would.
    void StartAndDispatch(ResourceType cargo, int units) {
        Templates.ProductionObjectParameters["Mine"].ProducingResource = cargo;
        Production(mine).ProducedResources.SetV(units);
        Start();
        Send(DispatchTrainAction{mine});
    }

    // Until train 0 is in the depot or on its way back.
    [[nodiscard]] bool PlayUntilSettled() {
        return PlayUntil([this] { return !IsOnField() || IsHeadingWest(); });
    }

    bool IsOnField(int trainId = 0) { return Train(trainId).Engine.IsDispatched.V(); }
    bool IsHeadingWest() { return Train(0).Engine.OutDirection() == Direction::W; }
    int Reward(ResourceType cargo) const { return Templates.Settings.GetReward(cargo); }
    int Earned() { return Money() - General().Funds.V(); }

    Vec3 PositionOf(const VagonModel& vehicle) {
        const BSpline3 curve = RailsModelUtils::GetSingleRailsCurve(Model().TerrainModel, Model().RailsModel, vehicle);
        return curve.GetPoint(vehicle.CellDistance.V() / curve.Length());
    }

    const std::string mine;
};

}
