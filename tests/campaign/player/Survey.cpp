/*
 * Reads the running level through the global game model and controller and answers in simple
 * terms: where trains start, which cargo a station takes, what lies on a cell. Stations lists the
 * stations once, when it is built, with lookups by cell that point into that list, while State,
 * Quests and Takes read the model anew at each call. Map draws its two pictures with one grid
 * printer, which is given a function from cell to symbol.
 */
#include "campaign/player/Survey.h"

#include <algorithm>

#include "game_state/GameCaches.h"
#include "game_state/rules/LevelObjectModelUtils.h"
#include "game_state/rules/RailsModelUtils.h"
#include "game_state/rules/RailsUtils.h"
#include "game_state/rules/TerrainModelUtils.h"
#include "scene/camera/CameraVC.h"
#include "simulation/BWClient.h"
#include "simulation/BWController.h"
#include "track_input/painter/RailsPainter.h"

namespace Branwick::Survey {
namespace {

constexpr int CityReach = 2;

// A city is near if some cell of its footprint lies within two cells of some cell of the
// station's, a diagonal counting as one step: (3,4) and (5,6) are near, (3,4) and (6,4) are not.
std::vector<std::string> CitiesNear(const std::string& stationId) {
    const LevelObjectsModel& objects = Game::Model().LevelObjectsModel;
    std::vector<std::string> ids;
    for (const auto& [id, city] : objects.Cities) {
        bool isNear = false;
        for (const Vector2I a : Footprint(objects.Objects[stationId]))
            for (const Vector2I b : Footprint(objects.Objects[id]))
                isNear |= std::max(std::abs(a.X - b.X), std::abs(a.Y - b.Y)) <= CityReach;
        if (isNear)
            ids.push_back(id);
    }
    return ids;
}

// The order of the tests decides what shows where several hold. Bridges, tunnels and track come
// before the safe area, so they are drawn even outside it. A flooded bridge start shows as B
// rather than as water, but a dry one that is not buildable shows as #.
char GroundSymbol(Vector2I cell) {
    const int index = IndexOf(cell);
    const auto takes = [&](DirectionMask rail) {
        return RailsPainter::CanBuildOnSurface(Game::Model(), cell.X, cell.Y, rail);
    };
    if (!BridgeOf(cell).IsEmpty() || !TunnelOf(cell).IsEmpty())
        return '=';
    if (!TrackOf(cell).IsEmpty())
        return RailsUtils::IsValidPair(TrackOf(cell)) ? 'Y' : '+';
    if (CameraVC::IsCellOutsideSafeArea(cell, false))
        return ' ';
    if (GameCaches::BridgeStartCellIndices.contains(index) && GameCaches::Floooded[index])
        return 'B';
    if (GameCaches::Floooded[index])
        return '~';
    if (GameCaches::IsNotBuildable(index))
        return '#';
    if (GameCaches::BridgeStartCellIndices.contains(index))
        return 'B';
    if (GameCaches::TunnelStartCellIndices.contains(index))
        return 'T';
    if (takes(RailsUtils::Direction_N_SE))
        return '.';
    return takes(RailsUtils::Direction_N_S)     ? '|'
           : takes(RailsUtils::Direction_E_W)   ? '-'
           : takes(RailsUtils::Direction_SW_NE) ? '/'
           : takes(RailsUtils::Direction_SE_NW) ? '\\'
                                                : '^';
}

char LevelSymbol(Vector2I cell) {
    const int level = TerrainModelUtils::GetLevel(Game::Model().TerrainModel, cell.X, cell.Y);
    if (CameraVC::IsCellOutsideSafeArea(cell, false))
        return ' ';
    // Level -1 gives a, -2 gives b, and 12 gives 9, since the digits stop there.
    return level == 0 ? '.' : static_cast<char>(level < 0 ? 'a' - level - 1 : '0' + std::min(level, 9));
}

std::string Picture(const std::function<char(Vector2I)>& symbolOf) {
    const TerrainModel& terrain = Game::Model().TerrainModel;
    std::string ruler = "   ";
    for (int x = 0; x < terrain.Width.V(); x += 5)
        ruler += fmt::format("{:<5}", x);
    std::string text = ruler + '\n';
    for (int y = terrain.Height.V() - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < terrain.Width.V(); ++x)
            row += symbolOf({x, y});
        // For a row of blanks the search gives npos, and adding one wraps to 0, so the row is
        // emptied and then left out.
        row.erase(row.find_last_not_of(' ') + 1);
        if (!row.empty())
            text += fmt::format("{:2} {}\n", y, row);
    }
    return text + ruler + '\n';
}

}

// When the model no longer has the production, a shared unbuilt one is returned, so Takes,
// TerminusAt and TwinOf pass over the station without a null check.
const ProductionModel& Station::State() const {
    struct Gone : ProductionModel {
        Gone() { Incomplete.SetV(true); }
    };
    static const Gone gone;
    const ProductionModel* state = Game::Model().LevelObjectsModel.Productions.Find(Id);
    return state ? *state : gone;
}

// Without all, a city counts only through its first quest. With quests for 3 of A, 2 of B and 4 of
// A, cargo A gives 3, or 7 with all; cargo B gives 0, or 2 with all.
int Station::Quests(ResourceType cargo, bool all) const {
    int count = 0;
    for (const std::string& id : Cities) {
        const auto& quests = Game::Model().LevelObjectsModel.Cities[id].Quests;
        for (int i = 0; i < quests.Count() && (all || i == 0); ++i)
            count += quests[i].ResourceType == cargo ? quests[i].Count : 0;
    }
    return count;
}

bool Station::Takes(ResourceType cargo) const {
    if (State().Incomplete.V() || Parameters.TimeBasedProduction || Kind() == Mechanics::Market ||
        IsDrivethrough(Kind()))
        return false;
    // A cargo that a city wants only in a later quest does not count through Quests, while the
    // cargo the station itself produces does count.
    return Quests(cargo, false) > 0 || State().RequiredResources.Contains(cargo) ||
           State().ProducingResource.V() == cargo;
}

Stations::Stations() {
    const BWModel& model = Game::Model();
    for (const auto& [id, production] : model.LevelObjectsModel.Productions) {
        const auto& parameters = *ProductionModelUtils::FindParameters(model, Game::Controller(), id);
        All.push_back({id, parameters, *ProductionModelUtils::GetDispatchPosition(model, Game::Controller(), id),
                       parameters.AcceptsCityGoods ? CitiesNear(id) : std::vector<std::string>()});
    }
    // This is a second pass because Gates and Barriers keep pointers into All, which would dangle
    // if the vector grew afterwards.
    for (const Station& station : All) {
        if (IsDrivethrough(station.Kind()))
            Gates[IndexOf(station.Along(1))] = &station;
        if (station.Kind() != Mechanics::Customs)
            continue;
        const auto line = *ProductionModelUtils::GetCustomsBlockedCells(model, Game::Controller(), station.Id);
        // End itself gets no barrier, and the steps must land on it exactly for the loop to
        // finish.
        for (Vector2I cell = line.Start; cell != line.End; cell += line.Step())
            Barriers[IndexOf(cell)] = {&station, line.RailsMask};
    }
}

const Station* Stations::Find(const std::string& id) const {
    const auto found = std::ranges::find(All, id, &Station::Id);
    return found == All.end() ? nullptr : &*found;
}

const Station* Stations::TerminusAt(Vector2I cell) const {
    for (const Station& station : All)
        if (station.Start.Cell == cell && !IsDrivethrough(station.Kind()) && !station.State().Incomplete.V())
            return &station;
    return nullptr;
}

// Tells a station from its twin by address, so it must be passed an element of this All; a copy
// could be matched with its own original.
const Station* Stations::TwinOf(const Station& teleport) const {
    for (const Station& station : All)
        if (IsHyperloop(teleport.Kind()) && &station != &teleport && station.Kind() == teleport.Kind() &&
            !station.State().Incomplete.V())
            return &station;
    return nullptr;
}

int IndexOf(Vector2I cell) {
    return TerrainModelUtils::GetCellIndex(Game::Model().TerrainModel, cell);
}

DirectionMask TrackOf(Vector2I cell) {
    return RailsModelUtils::GetRails(Game::Model().TerrainModel, Game::Model().RailsModel, cell);
}

DirectionMask BridgeOf(Vector2I cell) {
    return RailsModelUtils::GetBridgeMask(Game::Model().TerrainModel, Game::Model().RailsModel, cell);
}

DirectionMask TunnelOf(Vector2I cell) {
    return RailsModelUtils::GetTunnelMask(Game::Model().TerrainModel, Game::Model().RailsModel, cell);
}

std::vector<Vector2I> Footprint(const LevelObjectModel& object) {
    return LevelObjectModelUtils::GetAffectedCells(object, *object.GetParameters(Game::Controller()),
                                                   Game::Model().TerrainModel);
}

float Now() {
    return Game::Model().GeneralModel.LevelTime();
}

int Money() {
    return Game::Model().GeneralModel.Money();
}

void Send(const IAction& action) {
    Game::ActionSender().SendAction(action);
}

std::string Map() {
    constexpr int DearFee = 3000;
    // Object marks replace only the symbol for open ground, so water, track and the rest still
    // show; exits are written later and win over them. A fee of 2999 gives o, 3000 gives O.
    std::map<int, char> marks;
    for (const auto& [id, object] : Game::Model().LevelObjectsModel.Objects)
        if (!object.IsPermanent.V())
            for (const Vector2I cell : Footprint(object))
                if (GroundSymbol(cell) == '.')
                    marks[IndexOf(cell)] = object.DestroyFee.V() < DearFee ? 'o' : 'O';

    std::string exits = "exits (@):";
    // The loop binds to a member of the temporary, which keeps the whole Stations alive until the
    // loop ends.
    for (const Station& station : Stations().All) {
        marks[IndexOf(station.Exit())] = '@';
        exits += fmt::format(" {} {},{}", station.Id, station.Exit().X, station.Exit().Y);
    }
    const auto symbolOf = [&](Vector2I cell) {
        return marks.contains(IndexOf(cell)) ? marks[IndexOf(cell)] : GroundSymbol(cell);
    };
    return Picture(symbolOf) + exits + "\n\n" + Picture(LevelSymbol);
}

}
