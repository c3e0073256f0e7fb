/*
 * Moves engines into cells, lays the cars out behind them and turns trains round. A train's
 * position rests on its engine's place and on PassedInDirections, the entry sides of the cells it
 * has come through, newest first. PlaceEngineToCell decides between track and a station, and
 * PutEngineOnTrack moves the engine and adds to that list. LayOutCars then follows the list back
 * from the engine to place the cars, and on the way marks occupied cells and hands collision boxes
 * to TrainCollisions.
 */
#include "simulation/trains/TrainPlacement.h"

#include "game_state/rules/ProductionModelUtils.h"
#include "game_state/rules/RailsModelUtils.h"
#include "game_state/rules/TerrainModelUtils.h"
#include "game_state/statistics/UserStat.h"
#include "simulation/BWController.h"
#include "simulation/trains/TrackOccupancy.h"
#include "simulation/trains/TrainCollisions.h"
#include "simulation/trains/TrainCurves.h"
#include "simulation/trains/TrainWrecks.h"
#include "simulation/trains/TrainsUpdater.h"

#include <bit>
#include <cstdint>
#include <type_traits>

namespace Branwick::inline Server {

namespace {

// A write marks a field changed even when its value stays, and every car is put in its place each pass: most of its
// place is as it was. The value now is read from the vehicle's hot values, which lie in one line of memory, rather than
// through the field.
template <class Field, class T>
void Keep(Field& field, const T& now, const T& value) {
    if constexpr (std::is_same_v<T, float>) {
        // Compared as bits, a distance that is not a number equals itself and is not written every
        // pass.
        if (std::bit_cast<std::uint32_t>(now) == std::bit_cast<std::uint32_t>(value))
            return;
    } else if (now == value) {
        return;
    }
    field.SetV(value);
}

// One rail of one cell, in the direction it is ridden.
struct TrackPlace {
    Vector2I Cell;
    // The side the cell was entered by: its Delta leads from Cell to the cell before.
    Direction In;
    DirectionMask Rail;
    bool OnBridge = false;
    bool InTunnel = false;

    static TrackPlace Of(const VagonModel& vehicle) {
        const VagonModel::HotValues& hot = vehicle.Hot();
        return {hot.Cell, hot.InDirection, hot.RailsMask, hot.OnBridge, hot.InTunnel};
    }

    bool IsOnGround() const { return !OnBridge && !InTunnel; }

    BSpline3 Curve(const BWModel& model) const {
        return RailsModelUtils::GetSingleRailsCurve(model.TerrainModel, model.RailsModel, Cell, In, Rail, OnBridge,
                                                    InTunnel);
    }

    float Length(const BWModel& model) const { return Curve(model).Length(); }

    BSpline3 Curve(const BWModel& model, TrainCurves& curves) const {
        return curves.Get(model, Cell, In, Rail, OnBridge, InTunnel);
    }

    // A vehicle that stands here.
    TrainCollisions::CollisionBox Box(const BSpline3& curve, float distance, float length, int trainId,
                                      int index) const {
        TrainCollisions::CollisionBox box =
            TrainCollisions::CreateCollisionBox(curve, distance, length, trainId, index);
        box.Rail = Rail;
        box.OnBridge = OnBridge;
        box.InTunnel = InTunnel;
        return box;
    }

    void Put(VagonModel& vehicle, float distance) const {
        const VagonModel::HotValues& now = vehicle.Hot();
        Keep(vehicle.Cell, now.Cell, Cell);
        Keep(vehicle.OnBridge, now.OnBridge, OnBridge);
        Keep(vehicle.InTunnel, now.InTunnel, InTunnel);
        Keep(vehicle.InDirection, now.InDirection, In);
        Keep(vehicle.CellDistance, now.CellDistance, distance);
        Keep(vehicle.RailsMask, now.RailsMask, Rail);
    }
};

// The track that meets one side of a cell.
struct Entrances {
    DirectionMask GroundRail;
    bool Ground = false;
    bool Bridge = false;
    bool Tunnel = false;
};

Entrances EntrancesOf(const BWModel& model, Vector2I cell, Direction side, bool alternative) {
    using namespace RailsModelUtils;
    const DirectionMask rail = GetSingleDirectionRails(model.TerrainModel, model.RailsModel, cell, alternative);
    return {rail, rail.Contains(side), GetBridgeMask(model.TerrainModel, model.RailsModel, cell).Contains(side),
            GetTunnelMask(model.TerrainModel, model.RailsModel, cell).Contains(side)};
}

// An engine may run into a switch from the branch that is not selected.
Entrances EngineEntrances(const BWModel& model, Vector2I cell, Direction side) {
    // The unselected branch is tried only when the selected one has no ground rail at this side;
    // bridge and tunnel come out the same either way.
    const Entrances selected = EntrancesOf(model, cell, side, false);
    return selected.Ground ? selected : EntrancesOf(model, cell, side, true);
}

// Ground rail counts from any level, so a bridge or tunnel may end on it. Going from the ground
// onto a bridge or into a tunnel does not count, and PlaceEngineToCell then looks for a station
// first.
bool ContinuesOnItsLevel(const VagonModel& engine, const Entrances& track) {
    return track.Ground || (engine.OnBridge.V() && track.Bridge) || (engine.InTunnel.V() && track.Tunnel);
}

TrackPlace NextPlace(const VagonModel& engine, Vector2I cell, Direction in, const Entrances& track) {
    TrackPlace place{cell, in, track.GroundRail};
    if (ContinuesOnItsLevel(engine, track)) {
        // An engine on a bridge stays up where the bridge goes on, even over ground rail, and
        // comes down where only ground rail does. An engine on the ground stays there.
        place.OnBridge = engine.OnBridge.V() && track.Bridge;
        place.InTunnel = engine.InTunnel.V() && track.Tunnel && !place.OnBridge;
    } else {
        // With no ground rail to take, the bridge is chosen before the tunnel. With no track at
        // all both stay false.
        place.OnBridge = track.Bridge;
        place.InTunnel = track.Tunnel && !track.Bridge;
    }
    if (!place.IsOnGround())
        place.Rail = in | in.Negative();
    return place;
}

// The place before this one, which the train entered through the given side.
TrackPlace PreviousPlace(const BWModel& model, const TrackPlace& place, Direction side) {
    // The rail joins the two sides the train used, so it does not depend on how a switch stands
    // now.
    TrackPlace previous{place.Cell + place.In.Delta(), side, side | place.In.Negative(), place.OnBridge,
                        place.InTunnel};
    const Entrances track = EntrancesOf(model, previous.Cell, side, false);
    if (track.Ground) {
        previous.OnBridge &= track.Bridge;
        previous.InTunnel &= track.Tunnel;
    } else if (track.Bridge && track.Tunnel) {
        // Both are here but no ground rail: a train that is next in the tunnel came through the
        // tunnel, otherwise it came over the bridge, the choice NextPlace makes.
        previous.OnBridge |= !place.InTunnel;
    } else {
        previous.OnBridge = track.Bridge;
        previous.InTunnel = track.Tunnel;
    }
    return previous;
}

// The production whose body an engine in this cell would run into.
std::optional<std::string> TerminusAt(const BWModel& model, const BWController& controller, Vector2I cell) {
    auto id = ProductionModelUtils::GetArrivedProduction(model, controller, cell);
    if (id && IsDrivethrough(ProductionModelUtils::FindParameters(model, controller, *id)->SpecialMechanics))
        return std::nullopt;
    return id;
}

bool IsLongTrainAstray(const BWModel& model, const BWController& controller, const TrainModel& train,
                       const std::string& stationId) {
    return train.Engine.PrefabId.V() == controller.Configuration.LongNonControllableTrainPrefabId &&
           ProductionModelUtils::FindParameters(model, controller, stationId)->SpecialMechanics !=
               ProductionObjectSpecialMechanics::LongNonControllableTrain;
}

void Hide(VagonModel& car) {
    if (car.Hot().IsDispatched)
        car.IsDispatched.SetV(false);
}

void Show(TrainModel& train, VagonModel& car) {
    if (car.Hot().IsDispatched)
        return;
    car.IsDispatched.SetV(true);
    // The first car to come into view ends the teleported state.
    if (train.Hot().Teleported)
        train.Teleported.SetV(false);
}

const VagonModel& RearmostOnField(const TrainModel& train) {
    // Searched from the back, as cars still waiting to come out are the last ones; a train with
    // none showing is just its engine.
    for (int index = train.Vagons.Count() - 1; index >= 0; --index)
        if (train.Vagons[index].IsDispatched.V())
            return train.Vagons[index];
    return train.Engine;
}

// The entry sides of the cells between the engine and the rear vehicle, as a train going the other way has them.
// While cars are still hidden, the passed cells reach further back than that vehicle.
std::vector<Direction> ReversedPath(const TrainModel& train, const VagonModel& rear) {
    const std::vector<Direction>& passed = train.PassedInDirections.Value();
    std::size_t cellsBehind = 0;
    Vector2I cell = train.Engine.Cell.V();
    // Walks from the engine back. The side is compared as well as the cell, because a train can
    // cross one cell twice.
    for (std::size_t index = 0; index < passed.size(); cell += passed[index++].Delta())
        if (cell == rear.Cell.V() && passed[index] == rear.InDirection.V())
            cellsBehind = index;

    std::vector<Direction> path;
    // With the rear vehicle two cells back, sides p0, p1, p2 become the reverse of p1, the reverse
    // of p0 and then the engine's way out.
    while (cellsBehind > 0)
        path.push_back(passed[--cellsBehind].Negative());
    path.push_back(train.Engine.OutDirection());
    return path;
}

}

void TrainsUpdater::PlaceEngineToCell(BWModel& model, BWController& controller, int trainId, Vector2I cell,
                                      Direction inDirection, float distance) {
    TrainModel& train = model.TrainsModel.Trains[trainId];
    const bool continues = ContinuesOnItsLevel(train.Engine, EngineEntrances(model, cell, inDirection));
    // Asked of the cell the engine is still in, not the one it is entering.
    const auto station = continues ? std::nullopt : TerminusAt(model, controller, train.Engine.Cell.V());
    if (!station) {
        TrainPlacement::PutEngineOnTrack(model, train, cell, inDirection, distance);
        return;
    }

    train.Engine.OnBridge.SetV(false);
    train.Engine.InTunnel.SetV(false);
    if (IsLongTrainAstray(model, controller, train, *station))
        TrainWrecks::LoseLongTrain(model);
    else if (IsTrainArrived(model, controller, trainId, cell, inDirection))
        TrainArrived(model, controller, trainId, *station);
}

void TrainsUpdater::ReverseTrain(BWModel& model, BWController& controller, TrainModel& train) {
    if (!train.Engine.IsDispatched.V())
        return;

    const VagonModel& rear = RearmostOnField(train);
    // Must come before Put, which overwrites the engine's cell and direction that the path is
    // worked out from.
    train.PassedInDirections.SetValue(ReversedPath(train, rear));

    TrackPlace place = TrackPlace::Of(rear);
    place.In = rear.OutDirection();
    // Measured from the other end: 0.3 into a rail of length 1 becomes 0.7.
    place.Put(train.Engine, place.Length(model) - rear.CellDistance.V());

    for (VagonModel& car : train.Vagons) {
        car.IsDispatched.SetV(false);
        car.OnBridge.SetV(false);
        car.InTunnel.SetV(false);
    }
    train.IsStopped.SetV(false);
    UpdateModelImpl(model, controller, 0);
}

void TrainPlacement::PutEngineOnTrack(BWModel& model, TrainModel& train, Vector2I cell, Direction inDirection,
                                      float distance) {
    const Entrances track = EngineEntrances(model, cell, inDirection);
    // Passes the cell the engine still stands in; the engine is then put into the new cell all the
    // same.
    if (!track.Ground && !track.Bridge && !track.Tunnel)
        TrainsUpdater::BreakTrain(train, train.Engine.Cell.V());

    const TrackPlace place = NextPlace(train.Engine, cell, inDirection, track);
    // A negative distance counts back from the far end: -0.2 on a rail of length 1 gives 0.8.
    place.Put(train.Engine, distance < 0 ? distance + place.Length(model) : distance);
    train.PassedInDirections.Insert(0, inDirection);

    const auto tunnel = UserStat::TunnelDirections.find(TerrainModelUtils::GetCellIndex(model.TerrainModel, cell));
    if (tunnel != UserStat::TunnelDirections.end())
        tunnel->second = tunnel->second | inDirection;
}

// Works back from the engine with one place and one distance for the whole train. Each car takes
// half its length before its middle is placed and half after, and the distance moves into earlier
// cells whenever it falls below zero.
void TrainPlacement::LayOutCars(BWModel& model, const BWController& controller, int trainId, TrainModel& train) {
    const SynchronizeObjectParametersAction& configuration = controller.Configuration;
    ListModelProperty<Direction>& passed = train.PassedInDirections;
    TrainCollisions::BeginLaidOut(trainId, RailsModelUtils::RailCurvesGeneration(model.TerrainModel, model.RailsModel));
    TrainCurves& curves = TrainCurves::Of(trainId);

    TrackPlace place = TrackPlace::Of(train.Engine);
    if (place.IsOnGround())
        TrackOccupancy::Occupy(model, place.Cell, trainId);
    BSpline3 curve = place.Curve(model, curves);
    const VagonModel::HotValues& engine = train.Engine.Hot();
    const float engineLength = configuration.EngineObjectParameters.At(engine.PrefabNumber).Length;
    TrainCollisions::AddLaidOut(place.Box(curve, engine.CellDistance, engineLength, trainId, 0));

    // From the entry of the current cell to the rear of the vehicle laid last; negative when that is further back.
    float distance = engine.CellDistance - engineLength * 0.5f;
    int cellsBehind = 0;
    int shown = 0;

    for (int index = 0; index < train.Vagons.Count(); ++index) {
        VagonModel& car = train.Vagons[index];
        // Arrived cars take up no length, so the next car stands right behind the engine.
        if (index < train.Hot().ArrivedVagons) {
            Hide(car);
            continue;
        }

        const float length = configuration.VagonObjectParameters.At(car.Hot().PrefabNumber).Length;
        const float halfLength = length * 0.5f;
        distance -= halfLength;
        // An engine of length 0.8 at 0.3 has its rear at -0.1. A car of length 0.6 then has its
        // middle at -0.4, which is 0.6 in the cell before if that rail has length 1. Short rails
        // may take several turns.
        while (distance < 0 && ++cellsBehind < passed.Count()) {
            place = PreviousPlace(model, place, passed[cellsBehind]);
            if (place.IsOnGround())
                TrackOccupancy::Occupy(model, place.Cell, TrackOccupancy::TrailingCars);
            curve = place.Curve(model, curves);
            distance += curve.Length();
        }

        // The passed cells have run out. The distance stays negative, so the cars after this one
        // are hidden too.
        if (distance < 0) {
            Hide(car);
            continue;
        }
        Show(train, car);
        place.Put(car, distance);
        TrainCollisions::AddLaidOut(place.Box(curve, distance, length, trainId, ++shown));
        distance -= halfLength;
    }

    // Drops the oldest sides, which no car reaches any more; with the last car two cells back,
    // three stay. While cars are hidden for want of track, cellsBehind is past the end and nothing
    // is dropped.
    while (passed.Count() > cellsBehind + 1)
        passed.RemoveAt(passed.Count() - 1);
}

}
