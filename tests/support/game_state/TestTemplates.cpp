/*
 * Fills an empty action with templates in three steps: productions, then scenery and cities, then
 * engines and wagons. An object is described by entries in several maps that share its id, so an
 * id has to be spelled alike in each. Productions go through AddProductionTemplate, which writes
 * both of their entries together, and the lambdas for vehicles register an id and return it for
 * the lists that refer to it.
 */
#include "support/game_state/TestTemplates.h"

#include <fmt/format.h>

namespace Branwick {

namespace {

using Mechanics = ProductionObjectSpecialMechanics;
using Templates = SynchronizeObjectParametersAction;
using enum ResourceType;

constexpr float VehicleLength = 0.8f;

void AddProductions(Templates& templates) {
    const auto add = [&](const std::string& id, ProductionObjectParameters parameters) {
        AddProductionTemplate(templates, id, std::move(parameters));
    };
    add("Mine", {.ProducingResource = IronOre});
    add("Smelter", {.RequiredResources = {IronOre}, .ProducingResource = SteelSlabs});
    add("Forge", {.RequiredResources = {SteelSlabs}, .ProducingResource = Tools});
    add("Station", {.ProducingResource = Workers, .AcceptsCityGoods = true});
    add("PowerPlant", {.ProducingResource = Electricity});
    add("Mill", {.RequiredResources = {Electricity}, .ProducingResource = Boards});
    add("TrainSource", {.ProducingResource = Coal, .TimeBasedProduction = true});

    // Walking over the enum gives a newly added mechanic its template without a change here.
    // ColorStation is left out because it gets one template for each colour below.
    for (const auto& [name, value] : EnumMembers<Mechanics>()) {
        const auto mechanics = Mechanics(value);
        if (mechanics == Mechanics::None || mechanics == Mechanics::ColorStation || name.ends_with("Flag") ||
            name.ends_with("Mask"))
            continue;
        add(std::string(name), {.AllowChangeProducingResources = true, .SpecialMechanics = mechanics});
    }
    // Relies on the eight colours following each other in the enum: for color 2 the id ends in C
    // and the resource is ColorA + 2.
    for (int color = 0; color < 8; ++color)
        add(fmt::format("ColorStation{}", char('A' + color)),
            {.ProducingResource = ResourceType(int(ColorA) + color), .SpecialMechanics = Mechanics::ColorStation});
}

void AddScenery(Templates& templates) {
    auto& objects = templates.LevelObjectParameters;
    objects["Village"] = objects["Town"] = {.Width = 2, .Height = 2, .IsPermanent = true};
    templates.CityObjectParameters = {{"Village", {.UpgradeCost = 5000}}, {"Town", {.UpgradeCost = 20000}}};
    // Town has no entry of its own here, so it is the last step of growth.
    templates.CityUpgrades["Village"] = "Town";

    objects["Tree"] = {.Width = 1,
                       .Height = 1,
                       .PlacementTolerance = 1,
                       .FreeRotation = true,
                       .DestroyFee = 100,
                       .Type = LevelObjectType::Tree};
    objects["Boulder"] = {.Width = 1, .Height = 1, .IsPermanent = true, .NonScaleable = true};
    objects["Water"] = {
        .Width = 4, .Height = 4, .IsPermanent = true, .DoNotBlockDeletion = true, .RailsRestrictedUderSurface = true};
    objects["Crater"] = {.Width = 1, .Height = 1, .PlacementTolerance = 1, .FreeRotation = true};
    objects["BridgePiece"] = {.Width = 1, .Height = 1, .IsImmutable = true, .DestroyFee = 50, .IsBridge = true};
    objects["TunnelPiece"] = {.Width = 1, .Height = 1, .IsTunnel = true};
    templates.CraterPrefabId = "Crater";
}

void AddRollingStock(Templates& templates) {
    const auto engine = [&](const std::string& id, int generation, EngineSpecialMechanics mechanics) {
        // These values are matched by position, so they have to keep the order of the struct's
        // fields.
        templates.EngineObjectParameters[id] = {generation, 0, 2, 2, VehicleLength, mechanics};
        return id;
    };
    // The ids are added in rising order, so the engine of generation 1 is at index 0.
    for (int generation = 1; generation <= 6; ++generation)
        templates.TrainPrefabIds.push_back(
            engine(fmt::format("Engine{}", generation), generation, EngineSpecialMechanics::None));
    templates.LongNonControllableTrainPrefabId =
        engine("LongEngine", 4, EngineSpecialMechanics::LongNonControllableTrain);
    templates.HogwartsTrainPrefabId = engine("ExpressEngine", 3, EngineSpecialMechanics::HogwartsExpress);
    templates.UshuaiaTrainPrefabId = engine("MountainEngine", 1, EngineSpecialMechanics::UshuaiaTrain);

    const auto vagon = [&](const std::string& id, ResourceType cargo) {
        templates.VagonObjectParameters[id] = {cargo, VehicleLength};
        return id;
    };
    // Gives every resource a wagon, so that no lookup fails. Each round writes the same "Vagon"
    // entry again, which changes nothing.
    for (int resource = 0; resource < ResourceTypeCount; ++resource)
        templates.VagonObjectPrefabIds[ResourceType(resource)] = vagon("Vagon", Goods);
    templates.WorkersVagonsPrefabIds = {vagon("Coach1", Workers), vagon("Coach2", Workers), vagon("Coach3", Workers)};
    // Has to come after the loop, which has just given these two resources the common wagon.
    templates.VagonObjectPrefabIds[Workers] = templates.VagonObjectPrefabIds[Engineers] = "Coach1";
    templates.HogwartsVagonPrefabId = vagon("ExpressVagon", Workers);
    // The key is the id of the engine that the tender belongs to, not a resource.
    templates.TenderObjectPrefabIds["Engine3"] = vagon("Tender", Coal);
}

}

void AddProductionTemplate(Templates& templates, const std::string& id, ProductionObjectParameters parameters) {
    // Replaces any exit the caller has filled in. Counted from 0, offset 1 is the middle of a side
    // of 3 cells.
    parameters.ExitOffset = 1;
    // PlaceStation in TestLevel.cpp uses this length to work out where the exit ends.
    parameters.ExitLength = IsDrivethrough(parameters.SpecialMechanics) ? 3 : 2;
    // Assigning through the index replaces an earlier template of the same id, in both maps.
    templates.LevelObjectParameters[id] = {.Width = 3, .Height = 3, .IsPermanent = true};
    templates.ProductionObjectParameters[id] = std::move(parameters);
}

Templates TestTemplates() {
    Templates templates;
    AddProductions(templates);
    AddScenery(templates);
    AddRollingStock(templates);
    return templates;
}

}
