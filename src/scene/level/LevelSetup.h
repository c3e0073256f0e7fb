// The steps that make a level's model ready to run. They need no scene, so tools can take them too.
#pragma once

#include <string>
#include <vector>

#include "game_state/actions/SynchronizeObjectParametersAction.h"
#include "simulation/Fwd.h"

namespace Branwick::inline Client {

class GamePrefabs;

namespace LevelSetup {

/// What a level start adds to each of the star times in the file.
inline constexpr int StarTimeAllowance = 120;

/// The six engines chosen in the garage.
std::vector<std::string> ChosenEngines(const GamePrefabs& prefabs);

SynchronizeObjectParametersAction GatherConfiguration(const GamePrefabs& prefabs, std::vector<std::string> engines,
                                                      const GameConfiguration& settings);

/// Sorts the three times and adds the allowance.
void WidenStarTimes(GeneralModel& general);

bool HasPowerPlant(const BWModel& model, const GamePrefabs& prefabs);

// These change the model in a window of their own, and have the controller tell its client.

/// Productions that ask for nothing get the inputs of their template.
void FillRequiredResources(BWController& controller);
/// For editing: lays the decks anew, and shows each template's values in the objects that have none of their own.
void RefreshFromTemplates(BWController& controller);
/// For playing: notes where the objects forbid building, hide smoke or put the ground under water.
void ClaimCellsOfObjects(BWController& controller);

}

}
