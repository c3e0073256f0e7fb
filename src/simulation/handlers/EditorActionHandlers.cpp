/*
 * Applies the level editor's changes directly to the model: objects, productions, terrain, depot
 * settings, quests and the colour trains' tables. Each handler stands alone and writes only the
 * part its action names. The productions need the most care, as the meaning of an action's two
 * resource lists depends on the production's mechanics.
 */
#include "simulation/handlers/EditorActionHandlers.h"

#include "game_state/rules/LevelObjectModelUtils.h"
#include "game_state/rules/ProductionModelUtils.h"
#include "game_state/rules/TerrainModelUtils.h"
#include "platform/core/Clock.h"
#include "platform/core/Numbers.h"
#include "simulation/BWController.h"

#include <algorithm>
#include <stdexcept>

namespace Branwick::inline Server {

namespace {

// Workers first and electricity last, once each; the other inputs between them as they are listed.
std::vector<ResourceType> OrderedInputs(std::vector<ResourceType> inputs) {
    // std::erase removes every copy and returns how many there were, which is what leaves one of
    // each. Electricity, A, Workers, Workers becomes Workers, A, Electricity.
    const bool needsWorkers = std::erase(inputs, ResourceType::Workers) > 0;
    const bool needsElectricity = std::erase(inputs, ResourceType::Electricity) > 0;
    if (needsWorkers)
        inputs.insert(inputs.begin(), ResourceType::Workers);
    if (needsElectricity)
        inputs.push_back(ResourceType::Electricity);
    return inputs;
}

// Replaces the inputs in any case, but an empty list of outputs keeps the present ones.
void ConfigureDecompositor(ProductionModel& production, const std::vector<ResourceType>& inputs,
                           const std::vector<ResourceType>& outputs) {
    production.RequiredResources.SetValue(OrderedInputs(inputs));
    if (!outputs.empty())
        production.ProducingResources.SetValue(outputs);
    // The selected product has to be one of the possible ones. If A was selected and the outputs
    // become B and C, B is selected. The test for an empty list comes first because the last line
    // reads entry 0.
    if (!production.ProducingResources.IsEmpty() &&
        !production.ProducingResources.Contains(production.ProducingResource.V()))
        production.ProducingResource.SetV(production.ProducingResources[0]);
}

}

// Each field of the action is optional, and one that is not set leaves the object's value as it
// was.
void ChangeLevelObjectActionHandler::HandleAction(BWModel& model, const ChangeLevelObjectAction& action, BWClient&,
                                                  BWController& controller) {
    LevelObjectModel& object = model.LevelObjectsModel.Objects[action.RuntimeId];
    const LevelObjectParameters* parameters = object.GetParameters(controller);
    if (action.Cell)
        object.Cell.SetV(*action.Cell);
    if (action.Offset)
        object.Offset.SetV(*action.Offset);
    // The angle is normalized by the rules of the object's kind, so without parameters the
    // rotation stays. Cell and offset need none.
    if (action.Rotation && parameters)
        object.Rotation.SetV(LevelObjectModelUtils::NormalizeAngle(*action.Rotation, *parameters));
    if (action.Scale && parameters && !parameters->NonScaleable)
        object.Scale.SetV(*action.Scale);
}

void ChangeProductionRequirementsActionHandler::HandleAction(BWModel& model,
                                                             const ChangeProductionRequirementsAction& action,
                                                             BWClient&, BWController& controller) {
    ProductionModel* production = model.LevelObjectsModel.Productions.Find(action.Id);
    const auto* parameters = ProductionModelUtils::FindParameters(model, controller, action.Id);
    if (!production || !parameters)
        return;
    // The two lists swap roles here: for a decompositor the additional resources are the inputs
    // and the resources the outputs. For other productions the first additional resource is the
    // product and the resources are the requirements.
    if (parameters->SpecialMechanics == ProductionObjectSpecialMechanics::Decompositor)
        return ConfigureDecompositor(*production, action.AdditionalResources, action.Resources);

    // An empty list makes at() throw, before anything has been changed.
    production->ProducingResource.SetV(action.AdditionalResources.at(0));
    if (parameters->SpecialMechanics == ProductionObjectSpecialMechanics::CustomRequirements)
        production->RequiredResources.SetValue(action.Resources);
}

void RandomizeLevelActionHandler::HandleAction(BWModel& model, const RandomizeLevelAction&, BWClient&, BWController&) {
    // The seed is the clock in thousandths, rounded: 12.3456 gives 12346. Two calls within the
    // same thousandth give the same seed.
    model.TerrainModel.RandomSeed.SetV(RoundToInt(Clock::RealTime() * 1000));
}

void SetTerrainLevelActionHandler::HandleAction(BWModel& model, const SetTerrainLevelAction& action, BWClient&,
                                                BWController&) {
    TerrainModel& terrain = model.TerrainModel;
    for (const auto& [x, y, level] : action.Level) {
        // The index of a vertex beside the terrain would name one in another row.
        if (!TerrainModelUtils::IsVertexValid(terrain, {x, y}))
            throw std::out_of_range("The vertex lies outside the terrain.");
        // Levels belong to the corners of cells, so they use the vertex index, whose rows are one
        // longer than those of cells.
        terrain.Levels.SetAt(TerrainModelUtils::GetVertexIndex(terrain, x, y), level);
    }
}

void SetTerrainTextureActionHandler::HandleAction(BWModel& model, const SetTerrainTextureAction& action, BWClient&,
                                                  BWController&) {
    // Textures belong to cells, hence the cell index here and not the vertex index used for
    // levels.
    for (const auto& [x, y, texture] : action.Texture)
        model.TerrainModel.TextureIndices.SetAt(TerrainModelUtils::GetCellIndex(model.TerrainModel, x, y), texture);
}

void RenameLevelActionHandler::HandleAction(BWModel& model, const RenameLevelAction& action, BWClient&, BWController&) {
    model.GeneralModel.LevelName.SetV(action.LevelName);
}

// Stores the four numbers only; the trains already in the depot are not touched here.
void SetGeneralSettingsActionHandler::HandleAction(BWModel& model, const SetGeneralSettingsAction& action, BWClient&,
                                                   BWController&) {
    TrainsModel& depot = model.TrainsModel;
    depot.InitialTrainCount.SetV(action.InitialTrainCount);
    depot.MaximumTrainCount.SetV(action.MaximumTrainCount);
    depot.InitialTrainEpoch.SetV(action.InitialTrainEpoch);
    depot.MaximumTrainEpoch.SetV(action.MaximumTrainEpoch);
}

void SetQuestActionHandler::HandleAction(BWModel& model, const SetQuestAction& action, BWClient&, BWController&) {
    auto& quests = model.LevelObjectsModel.Cities[action.CityId].Quests;
    // Fills up with empty quests until the index exists: with 1 quest and index 3, three are
    // added.
    while (quests.Count() <= action.Index)
        quests.Add({});

    // A count of 0 or less deletes a real quest, and the later ones move down by one place. A slot
    // whose count is not above 0 is overwritten instead, so clearing it twice does not remove its
    // neighbour.
    if (action.Count <= 0 && quests[action.Index].Count > 0)
        quests.RemoveAt(action.Index);
    else
        quests.SetAt(action.Index, {action.ResourceType, action.Count});
}

void SetBuildScheduleActionHandler::HandleAction(BWModel& model, const SetBuildScheduleAction& action, BWClient&,
                                                 BWController&) {
    model.ColorTrainsModel.BuildSchedule.SetAt(action.Index, action.Item);
}

void SetRewardCoefficientActionHandler::HandleAction(BWModel& model, const SetRewardCoefficientAction& action,
                                                     BWClient&, BWController&) {
    // The mask itself is the place in the list.
    model.ColorTrainsModel.RewardCoefficient.SetAt(action.Mask, action.Coefficient);
}

}
