/*
 * Gives each train a small cache of rail curves, looked up by rail key, with RailsModelUtils
 * supplying what is missing. Of finds or makes the cache of a train, and ForgetAll drops them all
 * at once. Get empties its cache when the generation of the rail curves has changed, so nobody has
 * to report altered track to it.
 */
#include "simulation/trains/TrainCurves.h"

#include "game_state/model/BWModel.h"
#include "game_state/rules/RailsModelUtils.h"
#include "platform/core/Runtime.h"
#include "utility/collections/FlatKeyTable.h"

#include <algorithm>
#include <deque>

namespace Branwick::inline Server {

namespace {

// In the order the trains were first seen, which is the order in which a pass visits them.
std::deque<TrainCurves> AllTrains;
FlatKeyTable<std::size_t> ByTrain;

const ResetOnShutdown reset{[] { TrainCurves::ForgetAll(); }};

}

TrainCurves& TrainCurves::Of(int trainId) {
    const auto [index, isNew] = ByTrain.TryEmplace(std::uint32_t(trainId));
    if (isNew) {
        index = AllTrains.size();
        // A deque leaves its elements in place when it grows at the end, so references handed out
        // earlier stay valid.
        AllTrains.emplace_back();
    }
    return AllTrains[index];
}

void TrainCurves::ForgetAll() {
    AllTrains.clear();
    ByTrain.Clear();
}

std::size_t TrainCurves::Count() {
    return AllTrains.size();
}

BSpline3 TrainCurves::Get(const BWModel& model, Vector2I cell, Direction inDirection, DirectionMask mask, bool onBridge,
                          bool inTunnel) {
    const TerrainModel& terrain = model.TerrainModel;
    const RailsModel& rails = model.RailsModel;
    const std::optional<std::uint64_t> key =
        RailsModelUtils::GetRailCurveKey(cell, inDirection, mask, onBridge, inTunnel);
    if (!key)
        return RailsModelUtils::GetSingleRailsCurve(terrain, rails, cell, inDirection, mask, onBridge, inTunnel);

    // A curve copied out before the kept ones were last forgotten may no longer be the one under its key.
    if (const std::uint64_t generation = RailsModelUtils::RailCurvesGeneration(terrain, rails);
        generation != _generation) {
        // Emptying the keys is enough, as a curve is read only through its key.
        _keys = Empty();
        _lastUses.fill(0);
        _generation = generation;
    }

    ++_uses;
    const auto found = std::ranges::find(_keys, *key);
    // An unused slot has 0 as its last use and so is taken before a kept curve is replaced; after
    // that the longest unused curve goes.
    const auto slot = std::size_t(found != _keys.end() ? found - _keys.begin()
                                                       : std::ranges::min_element(_lastUses) - _lastUses.begin());
    _lastUses[slot] = _uses;
    if (found == _keys.end()) {
        _keys[slot] = *key;
        _curves[slot] =
            RailsModelUtils::GetSingleRailsCurve(terrain, rails, cell, inDirection, mask, onBridge, inTunnel);
    }
    return _curves[slot];
}

}
