// A level's configuration: the parameters of every object template and the ids of the special ones. The scene gathers
// it from its registry and sends it once, before the first frame.
#pragma once

#include "game_state/parameters/CityObjectParameters.h"
#include "game_state/parameters/GameConfiguration.h"
#include "game_state/parameters/LevelObjectParameters.h"
#include "game_state/parameters/ProductionObjectParameters.h"
#include "utility/collections/NamedTable.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Branwick::inline Shared {

struct SynchronizeObjectParametersAction {
    template <class T>
    using ByTemplate = std::unordered_map<std::string, T>;

    ByTemplate<Shared::LevelObjectParameters> LevelObjectParameters;
    ByTemplate<Shared::ProductionObjectParameters> ProductionObjectParameters;
    ByTemplate<Shared::CityObjectParameters> CityObjectParameters;
    // A pass of the trains looks these up for every vehicle, by the number of its template's name.
    NamedTable<EngineParameters> EngineObjectParameters;
    NamedTable<VagonParameters> VagonObjectParameters;
    std::vector<std::string> TrainPrefabIds;  // the engine of each epoch, as chosen in the garage
    std::string LongNonControllableTrainPrefabId;
    std::string HogwartsTrainPrefabId;
    std::string HogwartsVagonPrefabId;
    std::string UshuaiaTrainPrefabId;
    ByTemplate<std::string> CityUpgrades;  // a city's next stage
    std::unordered_map<ResourceType, std::string> VagonObjectPrefabIds;
    std::vector<std::string> WorkersVagonsPrefabIds;  // by engine generation
    ByTemplate<std::string> TenderObjectPrefabIds;    // an engine's tender
    GameConfiguration Settings;
    std::string CraterPrefabId;

    // Template ids come from level files, so each of these may answer null.
    const Shared::LevelObjectParameters* FindLevelObject(const std::string& prefabId) const;
    const Shared::ProductionObjectParameters* FindProduction(const std::string& prefabId) const;
    const Shared::CityObjectParameters* FindCity(const std::string& prefabId) const;
    const EngineParameters* FindEngine(const std::string& prefabId) const;
    const VagonParameters* FindVagon(const std::string& prefabId) const;

    // Epochs count from 1; one outside the list gives the nearest engine. Empty when there are no engines.
    std::string EngineOfEpoch(int epoch) const;
};

}
