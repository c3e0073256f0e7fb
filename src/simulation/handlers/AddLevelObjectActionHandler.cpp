/*
 * Creates a level object from a template and stores it under a new id, together with the
 * production or city record that the template calls for. The records share that id, which is how
 * they are matched later. HandleAction only passes the action on to AddObject, which needs no
 * client.
 */
#include "simulation/handlers/AddLevelObjectActionHandler.h"

#include "game_state/rules/LevelObjectModelUtils.h"
#include "platform/core/Random.h"
#include "simulation/BWController.h"

namespace Branwick::inline Server {

namespace {

// In degrees, for templates that do not turn freely.
constexpr float DefaultRotation = 180;

// Ids come from the seedable source, so a level that was made under the same seed already holds the next ones.
std::string FreeId(const LevelObjectsModel& objects) {
    // The id must be unused in all three maps, because one id serves as the key in each of them.
    std::string id;
    do
        id = BWController::UniqueId();
    while (objects.Objects.ContainsKey(id) || objects.Productions.ContainsKey(id) || objects.Cities.ContainsKey(id));
    return id;
}

std::shared_ptr<ProductionModel> NewProduction(const ProductionObjectParameters& parameters) {
    auto production = std::make_shared<ProductionModel>(parameters);
    // A restart fills this in only for the kinds whose resource the designer cannot choose.
    production->ProducingResource.SetV(parameters.ProducingResource);
    // This comes after construction, so the zero replaces any time the constructor took from the
    // template.
    if (IsHyperloop(parameters.SpecialMechanics))
        production->TimeToProduce.SetV(0);

    // A decompositor cannot work without an input and outputs, so it starts with some for the designer to change.
    if (parameters.SpecialMechanics == ProductionObjectSpecialMechanics::Decompositor) {
        production->ProducingResources.SetValue({ResourceType::Chocolate, ResourceType::Paper});
        // The single resource follows the first entry of the list, so it becomes Chocolate here
        // and replaces the template's value set above.
        production->ProducingResource.SetV(production->ProducingResources[0]);
        // Inputs the production already has are kept; Candy only fills an empty list.
        if (production->RequiredResources.IsEmpty())
            production->RequiredResources.Add(ResourceType::Candy);
    }
    return production;
}

}

void AddLevelObjectActionHandler::HandleAction(BWModel& model, const AddLevelObjectAction& action, BWClient&,
                                               BWController& controller) {
    AddObject(model, action, controller);
}

void AddLevelObjectActionHandler::AddObject(BWModel& model, const AddLevelObjectAction& action,
                                            BWController& controller) {
    const SynchronizeObjectParametersAction& configuration = controller.Configuration;
    // An unknown template throws here, before a random number is drawn or the model is changed.
    const LevelObjectParameters& parameters = configuration.LevelObjectParameters.at(action.PrefabId);
    // The argument of value_or is worked out in any case, so a freely turning template uses up a
    // random number even when the action gives the rotation. Making the draw conditional would
    // shift the later draws from the same source.
    const float rotation =
        action.Rotation.value_or(parameters.FreeRotation ? Random::Rules().Range(0.0f, 360.0f) : DefaultRotation);
    const auto [cell, offset] = LevelObjectModelUtils::GetBestPosition(model.TerrainModel, parameters, action.Position,
                                                                       rotation, !action.KeepAltitude);

    LevelObjectsModel& objects = model.LevelObjectsModel;
    const std::string id = FreeId(objects);
    objects.Objects.Add(
        id, std::make_shared<LevelObjectModel>(id, action.PrefabId, cell, offset, rotation, 1.0f, action.LinkedObjectId,
                                               action.Metadata, action.ActiveObjectArgs, parameters));
    // A template that is neither a production nor a city leaves just the object record.
    if (const ProductionObjectParameters* production = configuration.FindProduction(action.PrefabId))
        objects.Productions.Add(id, NewProduction(*production));
    if (configuration.FindCity(action.PrefabId))
        objects.Cities.Add(id, std::make_shared<CityModel>());
}

}
