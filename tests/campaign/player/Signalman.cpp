/*
 * Forecasts when each train will be on each cell, and lets a new one leave only if its forecast
 * meets no other. Update follows the engines along their planned routes, plans anew for trains
 * that have none or have left it, then sets the junctions ahead. Dispatch finds a route, books its
 * time windows, compares them with those of running and timetabled trains, and records the new
 * run. Everything rests on _runs, so Update must come before Dispatch in a frame: it drops the
 * trains that are gone and brings the positions up to date.
 */
#include "campaign/player/Signalman.h"

#include <algorithm>
#include <cmath>

#include "game_state/GameCaches.h"
#include "game_state/actions/ChangeProducingResourceAction.h"
#include "game_state/actions/DispatchTrainAction.h"
#include "game_state/rules/RailsModelUtils.h"
#include "game_state/rules/RailsUtils.h"
#include "simulation/BWController.h"
#include "track_input/demolition/TerrainController.h"

namespace Branwick {
namespace {

using namespace Survey;

constexpr float Forever = 1e6f;
/// Seconds between one train's tail and the next one's engine, and what a forecast may be out by for each second.
constexpr float Headway = 1;
constexpr float Drift = 0.03f;
constexpr float CarLength = 0.75f;
// Time on a foggy rail is multiplied by this, about 3.33.
constexpr float FogSlowdown = 1 / 0.3f;
constexpr float DrawbridgeSeconds = 20;
constexpr size_t JunctionLookAhead = 2;
constexpr int DeparturesAhead = 3;

struct SpecialTrain {
    std::string Engine;
    int Cars;
    Mechanics Destination;
};

// A destination of None means any station that takes the cargo, as SpecialQuery reads it. In the
// default case the length follows the epoch: epoch 3 gives 4 cars.
SpecialTrain SpecialTrainOf(const Station& origin) {
    const auto& rules = Game::Controller().Configuration;
    const int epoch = Game::Model().TrainsModel.MaximumTrainEpoch.V();
    switch (origin.Kind()) {
        case Mechanics::Ushuaia: return {rules.UshuaiaTrainPrefabId, 5, origin.Kind()};
        case Mechanics::KingsCross: return {rules.HogwartsTrainPrefabId, 7, Mechanics::Hogwarts};
        case Mechanics::LongNonControllableTrain: return {rules.LongNonControllableTrainPrefabId, 20, origin.Kind()};
        default: return {rules.EngineOfEpoch(epoch), epoch + 1, Mechanics::None};
    }
}

const EngineParameters& EngineOf(const TrainModel& train) {
    return *Game::Controller().Configuration.FindEngine(train.Engine.PrefabId.V());
}

RouteStep StepOf(const VagonModel& engine) {
    return {engine.Cell.V(), engine.InDirection.V(), engine.OutDirection(),
            engine.OnBridge.V()   ? Deck::Bridge
            : engine.InTunnel.V() ? Deck::Tunnel
                                  : Deck::Ground};
}

// The deck is left out of the comparison; cell, entry and exit decide.
bool IsSame(const RouteStep& a, const RouteStep& b) {
    return a.Cell == b.Cell && a.In == b.In && a.Out == b.Out;
}

float LengthOf(const RouteStep& step) {
    return RailsModelUtils::GetSingleRailsCurve(Game::Model().TerrainModel, Game::Model().RailsModel, step.Cell,
                                                step.In, step.Rail(), step.On == Deck::Bridge, step.On == Deck::Tunnel)
        .Length();
}

// Four keys for each cell: cell 10 has 40 for the ground, 41 for the bridge and 42 for the tunnel.
// The remaining 43 is used by CornerKey.
int CellKey(const RouteStep& step) {
    return IndexOf(step.Cell) * 4 + int(step.On);
}

/// Two diagonals can cross at a corner without sharing a cell.
std::optional<int> CornerKey(const RouteStep& step) {
    // Both diagonals over a corner must give the same key. From (3,4) by (1,1) the corner is
    // (4,5); from (4,4) by (-1,1) it is (4,5) too.
    const Vector2I out = step.Out.Delta();
    if (out.X == 0 || out.Y == 0)
        return std::nullopt;
    return IndexOf(step.Cell + Vector2I(out.X > 0, out.Y > 0)) * 4 + 3;
}

// Time to cover a distance while speeding up to the top speed and then holding it. From rest with
// top speed 2 and acceleration 1, the run-up is 2 long: a distance of 6 takes 2 + 4 / 2 = 4 s,
// while 0.5 ends within the run-up and takes 1 s. The acceleration must be above zero.
float SecondsFor(float distance, float speed, float topSpeed, float acceleration) {
    const float runUp = (topSpeed * topSpeed - speed * speed) / (2 * acceleration);
    if (distance < runUp)
        return (std::sqrt(speed * speed + 2 * acceleration * distance) - speed) / acceleration;
    return (topSpeed - speed) / acceleration + (distance - runUp) / topSpeed;
}

}

// The foggy cells are gathered once, so fog that comes or goes later does not change the
// forecasts.
Signalman::Signalman(const Stations& stations) : _stations(stations) {
    for (const auto& [id, object] : Game::Model().LevelObjectsModel.Objects)
        if (const std::string& kind = object.PrefabId.V(); kind.find("fog") != kind.npos && kind != "fog_warning")
            for (const Vector2I cell : Footprint(object))
                _foggyCells.insert(IndexOf(cell));
}

RouteQuery Signalman::QueryFor(const Trip& trip) {
    return {.Starts = {RouteStep::OutOf(*trip.From)},
            .Via = trip.Via,
            .IsDestination = [to = trip.To](const Station& station) { return &station == to; },
            .Cargo = trip.Cargo};
}

// Finished runs go first, since the other methods look up the train of each run by its id.
// Junctions come after Follow because they count from the engine's current step.
void Signalman::Update() {
    const auto& trains = Game::Model().TrainsModel.Trains;
    std::erase_if(_runs, [&](const auto& run) {
        return !trains.ContainsKey(run.first) || !trains[run.first].Engine.IsDispatched.V();
    });
    for (const TrainModel& train : trains.Values())
        if (train.Engine.IsDispatched.V())
            Follow(train);
    SetJunctions();
    WatchDrawbridges();
}

void Signalman::Follow(const TrainModel& train) {
    Run& run = _runs[train.Id.V()];
    // An engine that is rolling into a station is put back a little for each car.
    const size_t end = run.To ? std::min(run.At + 4, run.Way.size()) : 0;
    for (size_t at = run.At > 0 ? run.At - 1 : 0; at < end; ++at)
        if (IsSame(run.Way[at], StepOf(train.Engine))) {
            run.At = std::max(run.At, at);
            return;
        }
    // A planned run that no longer matches is planned afresh. A run without a destination is
    // planned again only when the engine has moved on to another step.
    if (run.To || run.Way.empty() || !IsSame(run.Way.front(), StepOf(train.Engine)))
        run = Adopt(train);
}

// A guide replaces the usual choice of destination. The lambda keeps a reference to the origin,
// which therefore has to outlive the query.
RouteQuery Signalman::SpecialQuery(const Station& origin) const {
    if (const auto guide = _guides.find(&origin); guide != _guides.end())
        return QueryFor(guide->second);
    const ResourceType cargo = origin.State().ProducingResource.V();
    const Mechanics kind = SpecialTrainOf(origin).Destination;
    return {.Starts = {RouteStep::OutOf(origin)},
            .IsDestination =
                [=, &origin](const Station& station) {
                    return &station != &origin &&
                           (kind == Mechanics::None ? station.Takes(cargo) : station.Kind() == kind);
                },
            .Cargo = cargo};
}

/// For a train that left by itself, was turned back or has strayed.
Signalman::Run Signalman::Adopt(const TrainModel& train) const {
    const ResourceType cargo = train.ResourceType.V();
    RouteQuery query{.IsDestination = [=](const Station& station) { return station.Takes(cargo); }, .Cargo = cargo};
    const Station* origin = _stations.TerminusAt(train.Engine.Cell.V());
    // A special train still at its timetabled station can use that station's query, guide
    // included. Further on, the origin is looked up by engine type, and only its choice of
    // destination is taken over.
    if (train.IsSpecial.V() && origin && origin->Parameters.TimeBasedProduction && !IsHyperloop(origin->Kind()))
        query = SpecialQuery(*origin);
    else if (train.IsSpecial.V())
        for (const Station& station : _stations.All)
            if (station.Parameters.TimeBasedProduction && station.State().TimeToProduce.V() > 0 &&
                SpecialTrainOf(station).Engine == train.Engine.PrefabId.V())
                query.IsDestination = SpecialQuery(station).IsDestination;
    query.Starts = {StepOf(train.Engine)};
    Route way = FindRoute(_stations, query);
    // Without a route the run holds just the present step and no destination, which makes Follow
    // try again at the next step.
    if (way.empty())
        return {query.Starts};
    const Station* to = _stations.TerminusAt(way.back().Cell);
    return {std::move(way), 0, to};
}

void Signalman::SetJunctions() const {
    const BWModel& model = Game::Model();
    std::set<int> taken;
    // The outer loop goes by distance, so a train one step from a junction comes before a train
    // two steps away. The first to claim a cell keeps it for this frame, even if the junction
    // already lies right.
    for (size_t ahead = 1; ahead <= JunctionLookAhead; ++ahead)
        for (const auto& [id, run] : _runs) {
            if (run.At + ahead >= run.Way.size())
                continue;
            const RouteStep& step = run.Way[run.At + ahead];
            if (step.On != Deck::Ground || !taken.insert(IndexOf(step.Cell)).second)
                continue;
            const DirectionMask set =
                RailsModelUtils::GetSingleDirectionRails(model.TerrainModel, model.RailsModel, step.Cell, false);
            // A junction is switched only if its present rail holds the end the train comes in by
            // but leads to the wrong exit.
            if (set != step.Rail() && set.Contains(step.In) && TerrainController::CanSwitch(step.Cell))
                TerrainController::Switch(step.Cell);
        }
}

// Remembers when each bridge was first seen lowered. Dropping the raised ones gives them a new
// time at the next lowering; OpenFor counts from that time, so this has to run every frame.
void Signalman::WatchDrawbridges() {
    std::erase_if(_loweredAt, [](const auto& bridge) { return !GameCaches::AdvancedBridges.contains(bridge.first); });
    for (const auto& [id, ends] : GameCaches::AdvancedBridges)
        _loweredAt.try_emplace(id, Now());
}

// Books the cells under the train's tail as well as those ahead, each from the engine's approach
// until the last car is off. Fog only delays the end of a window, which keeps the earliest arrival
// covered. Drift widens the window with its distance in time: 100 to 110 s becomes 97 to 113.3 s.
void Signalman::Book(Windows& windows, const Route& way, size_t at, const Motion& motion) const {
    const float acceleration = Game::Settings().GetEngineAcceleration(motion.Engine, motion.Cars);
    const float trainLength = motion.Engine.Length + CarLength * static_cast<float>(motion.Cars + 1);
    // Limited by the steps already ridden, so that the unsigned subtraction in the loop below
    // cannot wrap.
    const size_t tail = std::min(at, static_cast<size_t>(trainLength) + 1);
    float start = motion.Delay, speed = motion.Speed, distance = 0, fogDelay = 0;
    const auto timeAt = [&](float ahead) {
        return start + SecondsFor(std::max(ahead, 0.f), speed, motion.Engine.Speed, acceleration);
    };
    const auto fogAt = [&](size_t i) {
        const bool isFoggy = i < way.size() && _foggyCells.contains(IndexOf(way[i].Cell));
        return isFoggy ? (FogSlowdown - 1) * LengthOf(way[i]) / motion.Engine.Speed : 0;
    };
    for (size_t i = at - tail; i < way.size(); ++i) {
        // Two steps that do not adjoin mean a jump to a twin station. The forecast starts again
        // from rest there, once most of the train has gone in. The new start must be worked out
        // before speed and distance are cleared, as timeAt reads the speed.
        if (i > at && way[i - 1].Cell + way[i - 1].Out.Delta() != way[i].Cell) {
            start = timeAt(distance + trainLength - 2 * CarLength);
            speed = distance = 0;
        }
        const float length = i < at ? 0 : LengthOf(way[i]);
        const float behind = i < at ? static_cast<float>(at - i - 1) : 0;
        fogDelay += i < at ? 0 : fogAt(i);
        float delay = fogDelay;
        // The tail is still on this cell while the engine rides the next ones, so their fog holds
        // it up too.
        for (size_t next = 1; !_foggyCells.empty() && static_cast<float>(next) <= trainLength + 1; ++next)
            delay += fogAt(i + next);
        const std::pair window(timeAt(distance - 1.5f) * (1 - Drift),
                               (timeAt(distance + length + trainLength - behind) + delay) * (1 + Drift));
        windows.emplace(CellKey(way[i]), window);
        if (const auto corner = CornerKey(way[i]))
            windows.emplace(*corner, window);
        distance += length;
    }
}

void Signalman::BookTimetable(Windows& windows, const Station& station) const {
    const ProductionModel& state = station.State();
    const auto period = static_cast<float>(state.TimeToProduce.V());
    if (period < 1 || state.Incomplete.V() || state.ProducingResource.V() == ResourceType::Money)
        return;
    // For a station that is not producing yet, StoreSize serves as the time of its first start.
    // With StoreSize 30, a period of 60 and the clock at 10, the first train is due in 20 + 60 =
    // 80 s, and the next ones in 140 and 200 s.
    const float first = state.IsProducing.V() ? period - state.ProductionTime.V()
                                              : std::max(float(state.StoreSize.V()) - Now(), 0.f) + period;
    const SpecialTrain train = SpecialTrainOf(station);
    const Route way = FindRoute(_stations, SpecialQuery(station));
    for (int i = 0; i < DeparturesAhead; ++i)
        Book(windows, way, 0,
             {*Game::Controller().Configuration.FindEngine(train.Engine), train.Cars, 0, first + period * float(i)});
}

Signalman::Windows Signalman::Bookings() const {
    Windows windows;
    for (const auto& [id, run] : _runs) {
        const TrainModel& train = Game::Model().TrainsModel.Trains[id];
        Book(windows, run.Way, run.At, {EngineOf(train), train.RewardedVagonsCount.V(), train.Speed.V()});
    }
    for (const Station& station : _stations.All)
        if (station.Parameters.TimeBasedProduction)
            BookTimetable(windows, station);
    return windows;
}

// Seconds for which the step stays passable, with 0 for a closed barrier. A customs with 3
// resources stored, 20 s for each and 5 s gone stays open for 55 s. A drawbridge lowered at 100
// has 8 s left at 112.
float Signalman::OpenFor(const RouteStep& step) const {
    if (const auto barrier = _stations.Barriers.find(IndexOf(step.Cell)); barrier != _stations.Barriers.end()) {
        const ProductionModel& customs = barrier->second.first->State();
        if (!customs.IsProducing.V())
            return 0;
        if (customs.ProducingResource.V() == ResourceType::Electricity)
            return Forever;
        return float(customs.StoredResources.Count() * customs.TimeToProduce.V()) - customs.ProductionTime.V();
    }
    for (const auto& [id, since] : _loweredAt)
        if (std::ranges::count(Footprint(Game::Model().LevelObjectsModel.Objects[id]), step.Cell) > 0 &&
            step.On == Deck::Bridge)
            return since + DrawbridgeSeconds - Now();
    return Forever;
}

Obstacle Signalman::CheckGate(const Station& gate, int cellIndex) const {
    // Counts the new train and every run that still has the gate ahead, as they all draw on the
    // same money or passes. With a toll of 100 and two such trains, 300 is needed.
    int trains = 1;
    for (const auto& [id, run] : _runs)
        trains += std::any_of(run.Way.begin() + std::ptrdiff_t(run.At), run.Way.end(),
                              [&](const RouteStep& step) { return IndexOf(step.Cell) == cellIndex; });
    if (gate.Kind() == Mechanics::PaidDrivethrough && Money() < trains * gate.State().StoreSize.V())
        return "no money for the toll of " + gate.Id;
    if (gate.Kind() == Mechanics::CountedDrivethrough && gate.State().ProducedResources.V() < trains)
        return gate.Id + " has no pass left";
    return {};
}

Obstacle Signalman::CheckWay(const Route& way, const Motion& motion, const Windows& booked) const {
    Windows wanted;
    Book(wanted, way, 0, motion);
    for (const RouteStep& step : way) {
        // The lookup finds an entry for each step, because booking from step 0 covers the whole
        // route.
        if (wanted.find(CellKey(step))->second.second > OpenFor(step))
            return "the barrier or drawbridge at " + step.Cell.ToString() + " is not open for long enough";
        if (const auto gate = _stations.Gates.find(IndexOf(step.Cell)); gate != _stations.Gates.end())
            if (Obstacle obstacle = CheckGate(*gate->second, gate->first); !obstacle.empty())
                return obstacle;
    }
    for (const auto& [key, ours] : wanted)
        for (auto [other, end] = booked.equal_range(key); other != end; ++other)
            if (ours.first < other->second.second + Headway && other->second.first < ours.second + Headway)
                return "another train needs the way";
    return {};
}

// Makes a cell dearer if another train has yet to cross it from a different side. Trains coming in
// by the same side cost nothing extra.
float Signalman::Oncoming(const RouteStep& step) const {
    constexpr float Detour = 5;
    for (const auto& [id, run] : _runs)
        for (size_t i = run.At; i < run.Way.size(); ++i)
            if (run.Way[i].Cell == step.Cell && run.Way[i].In != step.In)
                return Detour;
    return 0;
}

Obstacle Signalman::Dispatch(const Trip& trip) {
    const TrainsModel& depot = Game::Model().TrainsModel;
    const int id = depot.NextTrain.V();
    const TrainModel* train = depot.Trains.Find(id);
    if (!train || train->IsBroken.V())
        return "no engine is free";
    if (trip.From->State().Blocked.V())
        return "a train stands in " + trip.From->Id;

    RouteQuery query = QueryFor(trip);
    Route way = FindRoute(_stations, query);
    if (way.empty())
        return "no track leads there";
    if (!trip.IsReckless) {
        const Motion motion{EngineOf(*train), trip.Cars};
        const Windows booked = Bookings();
        if (const Obstacle obstacle = CheckWay(way, motion, booked); !obstacle.empty()) {
            // The second search avoids oncoming trains, but its route may have at most half as
            // many steps again: 13 for a first route of 9. If it fails too, the obstacle on the
            // first route is reported.
            query.ExtraCost = [this](const RouteStep& step) { return Oncoming(step); };
            const size_t longest = way.size() * 3 / 2;
            way = FindRoute(_stations, query);
            if (way.size() > longest || !CheckWay(way, motion, booked).empty())
                return obstacle;
        }
    }
    // Payment comes after all the other checks, so a train that is held back costs nothing.
    if (trip.From->Kind() == Mechanics::Market)
        if (Obstacle obstacle = Builder::Pay(trip.From->State().TimeToProduce.V()); !obstacle.empty())
            return obstacle;
    if (trip.From->Kind() == Mechanics::Decompositor)
        Send(ChangeProducingResourceAction{trip.From->Id, trip.Cargo});
    Send(DispatchTrainAction{trip.From->Id});
    // Recorded at once, so that another Dispatch in the same frame already sees this train.
    _runs[id] = {std::move(way), 0, trip.To};
    return {};
}

// Without a cargo each train is compared with its own resource, which counts them all.
int Signalman::CarsBoundFor(const Station& station, std::optional<ResourceType> cargo) const {
    int cars = 0;
    for (const auto& [id, run] : _runs)
        if (const TrainModel& train = Game::Model().TrainsModel.Trains[id];
            run.To == &station && cargo.value_or(train.ResourceType.V()) == train.ResourceType.V())
            cars += train.RewardedVagonsCount.V();
    return cars;
}

}
