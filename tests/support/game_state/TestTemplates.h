// A small registry of object templates for tests that run no scene.
//
// Productions measure 3 by 3 cells, with their exit in the middle of a side:
//   "Mine" (nothing -> IronOre), "Smelter" (IronOre -> SteelSlabs), "Forge" (SteelSlabs -> Tools),
//   "Station" (takes goods for the cities near it; makes Workers), "PowerPlant" (nothing -> Electricity),
//   "Mill" (Electricity -> Boards), "TrainSource" (sends Coal by the clock), "ColorStationA" to "ColorStationH",
//   and one for every other special mechanic, named after it: "Customs", "Market", "Hyperloop1" and so on.
// Cities measure 2 by 2: "Village" grows into "Town" at 5000.
// Scenery: "Tree" (fee 100), "Boulder" (permanent), "Water" (4 by 4), "Crater", "BridgePiece" (fee 50), "TunnelPiece".
// Engines "Engine1" to "Engine6" pull one wagon more than their number; all vehicles are 0.8 long and run at 2 cells
// a second. The special ones are "LongEngine", "ExpressEngine" (with "ExpressVagon") and "MountainEngine".
// Wagons: "Vagon" for all goods, "Coach1" to "Coach3" for workers, and "Tender" behind "Engine3".
#pragma once

#include "game_state/actions/SynchronizeObjectParametersAction.h"

namespace Branwick {

SynchronizeObjectParametersAction TestTemplates();

// Adds or replaces a production of the usual size; its exit is filled in.
void AddProductionTemplate(SynchronizeObjectParametersAction& templates, const std::string& id,
                           ProductionObjectParameters parameters);

}
