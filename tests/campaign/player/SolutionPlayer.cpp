/*
 * Turns the lines of a solution into a queue of moves and plays them against the running level.
 * Each move is an attempt that returns an obstacle, or an empty one when it is done; the front
 * move is retried until it succeeds and holds up those behind it. Beside the queue, standing
 * orders, colour trains and mending are looked at in rounds. Trains from both sides leave through
 * Depart and the Signalman, and Connect and EnsureTrack record routes in _laid for mending and for
 * later checks. Update drives it all, starting with the Signalman.
 */
#include "campaign/player/SolutionPlayer.h"

#include <algorithm>

#include "game_state/actions/ScheduleTrainAction.h"
#include "simulation/BWController.h"
#include "simulation/color_trains/ColorTrainsUpdater.h"

namespace Branwick {
namespace {

using namespace Survey;

/// Seconds between two looks at the standing orders; one train leaves at most.
constexpr float RoundSeconds = 0.5f;
constexpr float TrackRetrySeconds = 2;
// Measured against 1 for a new rail: ten shared rails cost as much as three new ones, while one
// avoided rail costs as much as three new ones.
constexpr float SharedTrackCost = 0.3f;
constexpr float AvoidedTrackCost = 3;
/// What is kept at a station whose product no order takes away, such as a power plant or a customs.
constexpr int Reserve = 3;
// Demand follows standing orders no deeper than this, which also ends the recursion when they form
// a circle.
constexpr int LongestChain = 8;

// With no engine free this gives 1, so loads stay above zero and Dispatch gets to report the
// missing engine.
int NextCapacity() {
    const TrainsModel& depot = Game::Model().TrainsModel;
    const TrainModel* train = depot.Trains.Find(depot.NextTrain.V());
    return train
               ? Game::Settings().GetMaxVagons(*Game::Controller().Configuration.FindEngine(train->Engine.PrefabId.V()))
               : 1;
}

int CountOf(const ListModelProperty<ResourceType>& list, ResourceType cargo) {
    return static_cast<int>(std::ranges::count(list.Value(), cargo));
}

// How many cars could be loaded now. Kinds that no ordinary train is loaded at give 0. A colour
// station with anything waiting fills whatever the next engine can pull, and a market with produce
// offers its full StoreSize.
int StockOf(const Station& station, ResourceType cargo) {
    const ProductionModel& state = station.State();
    using enum Mechanics;
    const Mechanics kind = station.Kind();
    if (state.Incomplete.V() || station.Parameters.TimeBasedProduction || IsDrivethrough(kind) || kind == Customs ||
        kind == ExplodingMountain || cargo == ResourceType::Electricity)
        return 0;
    if (kind == Decompositor)
        return CountOf(state.StoredProducedResources, cargo);
    if (kind == ColorStation)
        return state.StoredResources.IsEmpty() ? 0 : NextCapacity();
    return kind == Market && state.ProducedResources.V() > 0 ? state.StoreSize.V() : state.ProducedResources.V();
}

// Also serves as the identity of a trip for "cancel", so orders between the same two stations
// match whatever their cargo or via cells.
std::string Describe(const Signalman::Trip& trip) {
    return fmt::format("{} {}", trip.From->Id, trip.To->Id);
}

std::vector<Vector2I> ReadVia(Line& line) {
    std::vector<Vector2I> cells;
    while (line.HasPoint())
        cells.push_back(line.Cell());
    return cells;
}

// Every way a train could be riding the cell: a straight rail gives two starts, one for each
// direction. A cell without track gives none, and then no route is found.
std::vector<RouteStep> StartsOn(Vector2I cell) {
    std::vector<RouteStep> starts;
    for (const Direction& in : Direction::All)
        for (const Direction& out : {in.Negative(), in.Negative().NextCW(), in.Negative().NextCCW()})
            if (TrackOf(cell).Contains(in) && TrackOf(cell).Contains(out))
                starts.push_back({cell, in, out});
    return starts;
}

}

SolutionPlayer::SolutionPlayer(std::string_view text, const std::string& fileName) {
    for (Line& line : Line::ReadAll(text, fileName)) {
        // The word "via" carries no meaning of its own: it is dropped here, and the cells are
        // recognised as points.
        while (line.Flag("via")) {
        }
        Read(line);
        line.ExpectEnd();
    }
}

void SolutionPlayer::Add(std::string text, std::function<Obstacle()> attempt, float retrySeconds) {
    _moves.push_back({std::move(text), std::move(attempt), retrySeconds});
}

// For moves that cannot fail: the empty obstacle lets the queue go on in the same frame.
void SolutionPlayer::AddAtOnce(std::string text, std::function<void()> act) {
    Add(std::move(text), [act = std::move(act)] {
        act();
        return Obstacle();
    });
}

void SolutionPlayer::Read(Line& line) {
    const std::string command = line.Word();
    if (command == "connect") {
        ReadConnect(line);
    } else if (command == "send") {
        ReadSend(line);
    } else if (command == "serve") {
        ReadServe(line);
    } else if (command == "wait" || command == "at") {
        // "at" compares with the level's clock, while a "wait" in seconds counts from its own
        // first attempt.
        command == "wait" ? ReadWait(line)
                          : Add("at", [time = line.Number()] { return Now() < time ? "too early" : ""; });
    } else if (command == "bridge" || command == "tunnel") {
        const Vector2I cell = line.Cell();
        Add(
            command + " " + cell.ToString(), [=] { return Builder::Span(cell, command == "tunnel"); }, RoundSeconds);
    } else if (command == "demolish") {
        for (const Vector2I cell : ReadVia(line))
            Add(
                "demolish " + cell.ToString(), [=] { return Builder::Demolish(cell); }, RoundSeconds);
    } else if (command == "build") {
        const Station& station = ReadStation(line);
        // The lambda refers to the entry in _stations, so that collection must stay in place while
        // moves are queued.
        Add("build " + station.Id, [&station] { return Builder::BuildProduction(station); });
    } else if (command == "buy" || command == "upgrade") {
        for (int count = line.HasWord() ? line.Int() : 1; count > 0; --count)
            Add(command, command == "buy" ? Builder::BuyEngine : Builder::UpgradeEngine);
    } else if (command == "guide") {
        // The trip is read now, so mistakes in the line show at once, but the guide takes effect
        // only when the queue gets here.
        AddAtOnce(command, [this, trip = ReadTrip(line, ReadStation(line))] { _signalman.Guide(trip); });
    } else if (command == "cancel") {
        AddAtOnce(command, [this, trip = ReadTrip(line, ReadStation(line))] {
            std::erase_if(_orders, [&](const Order& order) { return Describe(order.Journey) == Describe(trip); });
        });
    } else if (command == "colours") {
        AddAtOnce(command, [this, early = line.Flag("early")] {
            _servesColours = true;
            _callsEarly = early;
        });
    } else if (command == "mend") {
        AddAtOnce(command, [this] { _mends = true; });
    } else {
        line.Fail("there is no such move: " + command);
    }
}

const Station& SolutionPlayer::ReadStation(Line& line) const {
    const std::string id = line.Word();
    if (const Station* station = _stations.Find(id))
        return *station;
    // Fail must not return, since there is no station to give back after it.
    line.Fail("there is no such production: " + id);
}

// Cells may stand before and after the destination's name; both groups join Via in the order
// written. Unless the line names a cargo, it is what the origin produces at the moment of reading.
SolutionPlayer::Trip SolutionPlayer::ReadTrip(Line& line, const Station& from) const {
    Trip trip{.From = &from, .Via = ReadVia(line), .Cargo = from.State().ProducingResource.V()};
    trip.To = &ReadStation(line);
    std::ranges::copy(ReadVia(line), std::back_inserter(trip.Via));
    if (const auto cargo = line.Option("cargo"))
        trip.Cargo = line.As<ResourceType>(*cargo);
    return trip;
}

void SolutionPlayer::ReadConnect(Line& line) {
    RouteQuery query{.RidingCost = line.Flag("apart") ? AvoidedTrackCost : SharedTrackCost};
    const Station* from = line.HasPoint() ? nullptr : &ReadStation(line);
    const Vector2I start = from ? from->Start.Cell : line.Cell();
    query.Via = ReadVia(line);
    // The destination may be left out only if there are via cells; the track then ends at the last
    // of them. That is also why Via.back() can be used in the move's text.
    const Station* to = line.HasWord() || query.Via.empty() ? &ReadStation(line) : nullptr;
    std::ranges::copy(ReadVia(line), std::back_inserter(query.Via));
    if (from)
        query.Cargo = from->State().ProducingResource.V();
    if (to)
        query.IsDestination = [to](const Station& station) { return &station == to; };
    const auto connect = [=, this]() mutable -> Obstacle {
        for (const Station* station : {from, to})
            if (station && station->State().Incomplete.V())
                return station->Id + " is not built";
        // Filled in at every attempt, because earlier moves may have changed the track on the
        // starting cell.
        query.Starts = from ? std::vector{RouteStep::OutOf(*from)} : StartsOn(start);
        return Connect(query);
    };
    Add(fmt::format("connect {} {}", from ? from->Id : start.ToString(), to ? to->Id : query.Via.back().ToString()),
        connect, TrackRetrySeconds);
}

void SolutionPlayer::ReadSend(Line& line) {
    const bool isReckless = line.Flag("reckless");
    // The least number of cars to leave with, not a limit: Depart loads all that the stock and the
    // engine allow.
    const auto cars = line.IntOption("cars");
    const int times = line.IntOption("times").value_or(1);
    Trip trip = ReadTrip(line, ReadStation(line));
    trip.IsReckless = isReckless;
    Add(
        "track " + Describe(trip), [=, this] { return EnsureTrack(trip); }, TrackRetrySeconds);
    // Each train is a move of its own, so what follows in the solution waits until the last of
    // them has left.
    for (int i = 0; i < times; ++i)
        Add(
            "send " + Describe(trip), [=, this] { return Depart(trip, cars.value_or(1)); }, RoundSeconds);
}

void SolutionPlayer::ReadServe(Line& line) {
    const auto cars = line.IntOption("cars");
    const auto times = line.IntOption("times");
    std::vector<Order> chain;
    // Each destination becomes the origin of the next order: "A B C" gives A to B and B to C, both
    // with the same cars and times.
    for (const Station* from = &ReadStation(line); chain.empty() || line.HasWord(); from = chain.back().Journey.To)
        chain.push_back({ReadTrip(line, *from), cars, times});
    // The first trains run while the rest of the chain is still being saved up for.
    AddAtOnce("serve", [=, this] { _orders.insert(_orders.begin(), chain.rbegin(), chain.rend()); });
    for (const Order& order : chain)
        Add(
            "track " + Describe(order.Journey), [=, this] { return EnsureTrack(order.Journey); }, TrackRetrySeconds);
}

void SolutionPlayer::ReadWait(Line& line) {
    if (const auto money = line.IntOption("money"))
        return Add("wait money", [=] { return Money() < *money ? "the balance is too low" : ""; });
    if (!line.HasWord())
        return Add("wait", [this] { return _signalman.IsQuiet() ? "" : "trains are running"; });
    // The deadline is set at the first attempt, when the move reaches the front, and kept in the
    // lambda between attempts.
    Add("wait", [seconds = line.Number(), until = std::optional<float>()]() mutable {
        until = until.value_or(Now() + seconds);
        return Now() < *until ? "too early" : "";
    });
}

// A failed attempt keeps no route; the next one searches again on the map as it is by then. Only
// routes laid in full enter _laid.
Obstacle SolutionPlayer::Connect(RouteQuery query) {
    query.MayBuild = true;
    const Route route = FindRoute(_stations, query);
    if (route.empty())
        return "no legal track can join them (look at the map: slopes, water, room to turn)";
    const Obstacle obstacle = Builder::Lay(_stations, route);
    if (obstacle.empty())
        _laid.push_back(route);
    return obstacle;
}

// Builds both stations before looking for track, as an unfinished station's exit is closed to new
// rails. Track that already joins them is recorded too, so mending covers it.
Obstacle SolutionPlayer::EnsureTrack(const Trip& trip) {
    for (const Station* station : {trip.From, trip.To})
        if (Obstacle obstacle = Builder::BuildProduction(*station); !obstacle.empty())
            return obstacle;
    RouteQuery query = Signalman::QueryFor(trip);
    query.RidingCost = SharedTrackCost;
    // Track that was laid for this trip may be broken for a while by a drawbridge or a tide.
    const bool wasLaid = std::ranges::any_of(_laid, [&](const Route& route) {
        return route.front().Cell == trip.From->Start.Cell && route.back().Cell == trip.To->Start.Cell;
    });
    // Via cells rule out this shortcut, because the record is matched by its two ends alone.
    if (wasLaid && trip.Via.empty())
        return {};
    if (Route route = FindRoute(_stations, query); !route.empty()) {
        _laid.push_back(std::move(route));
        return {};
    }
    return Connect(query);
}

Obstacle SolutionPlayer::Depart(Trip trip, int leastCars) {
    const int stock = StockOf(*trip.From, trip.Cargo);
    if (stock < std::max(leastCars, 1))
        return fmt::format("{} has {} {} in stock", trip.From->Id, stock, EnumName(trip.Cargo));
    trip.Cars = std::min(stock, NextCapacity());
    return _signalman.Dispatch(trip);
}

/// The cars that must still be sent to the station for its quests, and for those further down the standing orders.
int SolutionPlayer::Demand(const Station& station, ResourceType cargo, int depth) const {
    const ProductionModel& state = station.State();
    const int bound = _signalman.CarsBoundFor(station, cargo);
    if (!station.Cities.empty())
        return std::max(station.Quests(cargo, depth > 0) - bound, 0);

    std::optional<int> runs;
    std::map<ResourceType, int> products;
    for (const Order& order : _orders)
        if (order.Journey.From == &station && depth < LongestChain)
            products[order.Journey.Cargo] += order.Times ? *order.Times * order.Cars.value_or(NextCapacity())
                                                         : Demand(*order.Journey.To, order.Journey.Cargo, depth + 1);
    for (const auto& [product, count] : products)
        runs = std::max(runs.value_or(0), count - StockOf(station, product));

    const int shares = std::max(CountOf(state.RequiredResources, cargo), 1);
    const int stored = station.Kind() == Mechanics::Warehouse ? 0 : CountOf(state.StoredResources, cargo);
    const int wanted = runs.value_or(Reserve) * shares - stored - bound;
    const int held = station.Kind() == Mechanics::Warehouse ? state.ProducedResources.V() : stored;
    const int room = state.StoreSize.V() * shares - held - bound;
    // Only the station that is served directly is limited by its free room. Further down the chain
    // the whole need counts, even if it could not be stored at once.
    return std::max(depth > 0 ? wanted : std::min(wanted, room), 0);
}

Obstacle SolutionPlayer::Serve(Order& order) {
    const Trip& trip = order.Journey;
    // A finished order stays in the list, where it adds nothing to Demand.
    if (order.Times == 0)
        return "done";
    const int wanted = order.Times ? NextCapacity() : Demand(*trip.To, trip.Cargo, 0);
    if (wanted == 0 || !trip.To->Takes(trip.Cargo))
        return fmt::format("{} wants no {} now", trip.To->Id, EnumName(trip.Cargo));
    const int load = std::min({wanted, order.Cars.value_or(wanted), NextCapacity()});
    const bool moreIsComing = trip.From->State().IsProducing.V();
    // While more is being produced, or if the order names a number of cars, the train waits for
    // its load. Otherwise a single car is enough, since waiting would bring no more.
    const Obstacle obstacle = Depart(trip, moreIsComing || order.Cars ? load : 1);
    if (obstacle.empty() && order.Times)
        --*order.Times;
    return obstacle;
}

void SolutionPlayer::ServeColours() {
    bool isAnyWaiting = false;
    for (const Station& station : _stations.All) {
        if (station.Kind() != Mechanics::ColorStation || station.State().StoredResources.IsEmpty())
            continue;
        isAnyWaiting = true;
        const ResourceType colour = station.State().StoredResources[0];
        const Trip trip{.From = &station,
                        .To = _stations.Find(ColorTrainsUpdater::Find(Game::Model(), colour).first),
                        .Cargo = colour};
        Obstacle& obstacle = _colourObstacles[station.Id];
        if (!_signalman.HasRoute(trip)) {
            // The retry time is shared by all the colour stations, so after one failure none of
            // them tries to lay track for two seconds.
            if (Now() < _nextColourTrack)
                continue;
            if (obstacle = EnsureTrack(trip); !obstacle.empty()) {
                obstacle = fmt::format("track to {}: {}", trip.To->Id, obstacle);
                _nextColourTrack = Now() + TrackRetrySeconds;
                continue;
            }
        }
        // An empty obstacle also clears the old one from the Pending report. The return leaves the
        // other stations for the next round.
        if (obstacle = Depart(trip, 1); obstacle.empty())
            return Note("  train " + Describe(trip));
    }
    // The next colour train is called early only when no colour station has one waiting and an
    // engine is free.
    if (_callsEarly && !isAnyWaiting && Game::Model().TrainsModel.NextTrain.V() >= 0)
        Send(ScheduleTrainAction{});
}

void SolutionPlayer::Mend() {
    // What Lay reports is ignored: a route that cannot be mended now comes up again in the next
    // round.
    for (const Route& route : _laid)
        Builder::Lay(_stations, route);
}

void SolutionPlayer::Update() {
    _signalman.Update();
    // Several moves can finish in one frame, but the first obstacle stops the queue until its
    // retry time. The queue runs before the standing orders and so has first call on the next
    // engine.
    while (!_moves.empty() && Now() >= _moves.front().NextTry) {
        Move& move = _moves.front();
        move.LastObstacle = move.Try();
        move.NextTry = Now() + move.RetrySeconds;
        if (!move.LastObstacle.empty())
            break;
        // The text has to be noted before the pop, which destroys the move.
        Note(move.Text);
        _moves.pop_front();
    }
    if (Now() < _nextRound)
        return;
    _nextRound = Now() + RoundSeconds;
    Builder::RepairEngines();
    if (_mends)
        Mend();
    if (_servesColours)
        ServeColours();
    // The round ends with the first order that gets a train away, so the order of the list is the
    // order of priority.
    for (Order& order : _orders)
        if (order.LastObstacle = Serve(order); order.LastObstacle.empty())
            return Note("  train " + Describe(order.Journey));
}

void SolutionPlayer::Note(const std::string& move) {
    _lastMoveTime = Now();
    _diary += fmt::format("{:5.0f} s {:7}  {}\n", Now(), Money(), move);
}

// Explains a level that does not get finished: the front move, the standing orders and the colour
// stations, each with what stopped it last.
std::string SolutionPlayer::Pending() const {
    std::string text;
    if (!_moves.empty())
        text += fmt::format("stuck at \"{}\": {}\n", _moves.front().Text, _moves.front().LastObstacle);
    for (const Order& order : _orders)
        text += fmt::format("serve {}: {}\n", Describe(order.Journey), order.LastObstacle);
    for (const auto& [id, obstacle] : _colourObstacles)
        if (!obstacle.empty())
            text += fmt::format("colours at {}: {}\n", id, obstacle);
    return text;
}

}
