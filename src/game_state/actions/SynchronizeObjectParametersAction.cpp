/*
 * Looks up a template's parameters by id in the level's configuration. Objects, productions and
 * cities share one search over their maps, while engines and vagons use their own table's Find.
 */
#include "game_state/actions/SynchronizeObjectParametersAction.h"

#include <algorithm>

namespace Branwick::inline Shared {

namespace {

template <class T>
const T* Find(const std::unordered_map<std::string, T>& table, const std::string& prefabId) {
    const auto entry = table.find(prefabId);
    // Points into the table itself, so it holds only while the entry stays there.
    return entry == table.end() ? nullptr : &entry->second;
}

}

const LevelObjectParameters* SynchronizeObjectParametersAction::FindLevelObject(const std::string& prefabId) const {
    return Find(LevelObjectParameters, prefabId);
}

const ProductionObjectParameters* SynchronizeObjectParametersAction::FindProduction(const std::string& prefabId) const {
    return Find(ProductionObjectParameters, prefabId);
}

const CityObjectParameters* SynchronizeObjectParametersAction::FindCity(const std::string& prefabId) const {
    return Find(CityObjectParameters, prefabId);
}

const EngineParameters* SynchronizeObjectParametersAction::FindEngine(const std::string& prefabId) const {
    return EngineObjectParameters.Find(prefabId);
}

const VagonParameters* SynchronizeObjectParametersAction::FindVagon(const std::string& prefabId) const {
    return VagonObjectParameters.Find(prefabId);
}

std::string SynchronizeObjectParametersAction::EngineOfEpoch(int epoch) const {
    // Must precede the clamp, whose upper bound may not be below 1.
    if (TrainPrefabIds.empty())
        return {};
    // With three engines, epochs 0, 2 and 7 give the first, second and third.
    return TrainPrefabIds[std::size_t(std::clamp(epoch, 1, int(TrainPrefabIds.size())) - 1)];
}

}
