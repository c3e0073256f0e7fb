#include "simulation/Craters.h"

#include "game_state/rules/TerrainModelUtils.h"
#include "platform/core/Random.h"
#include "simulation/BWController.h"
#include "simulation/handlers/AddLevelObjectActionHandler.h"
#include "simulation/handlers/SetRailsActionHandler.h"

namespace Branwick::inline Server::Craters {

namespace {

constexpr float Scatter = 0.25f;  // cells, towards the north-east

}

void Blast(BWModel& model, BWController& controller, Vector2I cell) {
    SetRailsActionHandler::SetRails(model, {{.X = cell.X, .Y = cell.Y}}, /*byUser=*/true, controller);

    // The angle is drawn before the scatter, so that a repeated run places the same craters.
    AddLevelObjectAction crater;
    crater.PrefabId = controller.Configuration.CraterPrefabId;
    crater.Rotation = Random::Rules().Value() * 360;
    crater.Position = TerrainModelUtils::GetCellCenter(model.TerrainModel, cell.X, cell.Y);
    crater.Position.x += Random::Rules().Value() * Scatter;
    crater.Position.z += Random::Rules().Value() * Scatter;
    AddLevelObjectActionHandler::AddObject(model, crater, controller);
}

}
