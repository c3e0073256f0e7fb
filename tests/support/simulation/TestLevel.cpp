/*
 * Runs the simulation with its own controller and client, and a recording host in place of a
 * scene. The constructor opens an empty level for editing, the Place methods and LayTrack build in
 * it by sending actions, and Start turns it into a played level by writing it to a file's bytes
 * and opening those. Play and PlayUntil then move time on in frames of equal length.
 */
#include "support/simulation/TestLevel.h"

#include "game_state/GameCaches.h"
#include "game_state/actions/AddBridgeAction.h"
#include "game_state/actions/AddLevelObjectAction.h"
#include "game_state/actions/ChangeGameStatusAction.h"
#include "game_state/actions/ChangeLevelObjectAction.h"
#include "game_state/actions/ResizeTerrainAction.h"
#include "game_state/actions/RestartLevelAction.h"
#include "game_state/actions/SetRailsAction.h"
#include "game_state/files/ModelSerializer.h"
#include "game_state/rules/ProductionModelUtils.h"
#include "game_state/rules/RailsUtils.h"
#include "game_state/rules/TerrainModelUtils.h"
#include "game_state/statistics/UserStat.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"

#include <algorithm>
#include <stdexcept>

namespace Branwick {

namespace {

constexpr float FramesPerSecond = 60;

// Moves by at most one cell on each axis at a time, so (0, 0) to (3, 1) passes (1, 1) and (2, 1).
// There must be at least one waypoint; a repeated one adds nothing.
std::vector<Vector2I> CellsThrough(const std::vector<Vector2I>& waypoints) {
    std::vector<Vector2I> cells{waypoints.front()};
    for (const Vector2I waypoint : waypoints)
        while (cells.back() != waypoint)
            cells.push_back(cells.back() + (waypoint - cells.back()).Clamped());
    return cells;
}

bool HasPowerPlant(const BWModel& model, const ConfigurationHolder& templates) {
    for (const auto& [id, production] : model.LevelObjectsModel.Productions) {
        // Electricity may be named by the production in the model or only by its template, so both
        // are looked at. A production without a template gives null.
        const auto* parameters = ProductionModelUtils::FindParameters(model, templates, id);
        if (production.ProducingResource.V() == ResourceType::Electricity ||
            (parameters && parameters->ProducingResource == ResourceType::Electricity))
            return true;
    }
    return false;
}

}

TestLevel::TestLevel(int size) {
    Open(ModelSerializer::Create("Test", "BridgePiece"), true);
    Send(ResizeTerrainAction{size});
}

TestLevel::~TestLevel() {
    // Keeps this level's host from serving whatever runs next.
    LevelHost::Install(nullptr);
}

void TestLevel::Open(std::unique_ptr<BWModel> model, bool editing) {
    // The old controller holds a reference to the old client, so it has to go before that client
    // is replaced below.
    _controller.reset();
    _host = RecordingHost::Installed();
    _host->Editing = editing;
    _host->Electrified = HasPowerPlant(*model, {Templates});
    GameCaches::InitCells(model->TerrainModel.Width.V(), model->TerrainModel.Height.V());
    UserStat::Cleanup();

    _client = std::make_unique<BWClient>(_listener, editing);
    _controller = std::make_unique<BWController>(std::move(model), *_client);
    // Objects are looked up in these templates, so they are sent before any other action.
    Send(Templates);
}

void TestLevel::Start() {
    Start(ModelSerializer::Serialize(Model()));
}

void TestLevel::Start(std::span<const std::uint8_t> levelFile) {
    Open(ModelSerializer::Deserialize(levelFile), false);
    // The restart comes first, and the level is then set running, so that Play has something to
    // move.
    Send(RestartLevelAction{});
    Send(ChangeGameStatusAction{.IsPaused = false});
}

std::string TestLevel::Place(const std::string& prefabId, Vector2I cell, float rotation, int linkedObjectId) {
    // Takes over the templates as they are now, including those a test has added since the level
    // was opened.
    _controller->Configuration = Templates;
    Send(AddLevelObjectAction{.PrefabId = prefabId, .Rotation = rotation, .LinkedObjectId = linkedObjectId});

    // The object is the first thing that the action adds.
    const std::string& path = *_controller->Model().AddedProperties().begin();
    // The id is the third part of the path: in "a.b.7.c" it is 7.
    const std::string id = Split(path, '.').at(2);
    Send(ChangeLevelObjectAction{.RuntimeId = id, .Cell = cell, .Offset = Vec3(0)});
    return id;
}

std::string TestLevel::PlaceStation(const std::string& prefabId, Vector2I exit, Direction facing) {
    // Quarter turns follow the order of All4, so the third direction gives 180 degrees.
    const float rotation = 90 * float(std::ranges::find(Direction::All4, facing) - Direction::All4.begin());
    const std::string id = Place(prefabId, Vector2I::Zero, rotation);
    const Vector2I dispatchCell = ProductionModelUtils::GetDispatchPosition(Model(), *_controller, id).value().Cell;
    // The station stands at the origin just to be measured. If its dispatch cell is (1, 1), it
    // faces (0, 1) and its exit is 2 long, the exit is at (1, 3); to bring that to (10, 8) it
    // moves to (9, 5).
    const Vector2I exitAtOrigin =
        dispatchCell + facing.Delta() * Templates.ProductionObjectParameters.at(prefabId).ExitLength;
    Send(ChangeLevelObjectAction{.RuntimeId = id, .Cell = exit - exitAtOrigin});
    return id;
}

std::string TestLevel::PlaceCity(Vector2I cell, const std::vector<CityQuest>& quests) {
    const std::string id = Place("Village", cell);
    // Written straight into the model, without an action.
    City(id).Quests.SetValue(quests);
    return id;
}

std::string TestLevel::PlaceSpan(Vector2I start, Vector2I end, bool isTunnel) {
    // A fresh number for each span ties its pieces together and keeps them apart from other spans.
    ++_lastLinkId;
    std::vector<std::string> pieces;
    for (const Vector2I cell : CellsThrough({start, end}))
        pieces.push_back(Place(isTunnel ? "TunnelPiece" : "BridgePiece", cell, 0, _lastLinkId));
    // The action names no pieces, so all of them have to be in place before it is sent.
    Send(AddBridgeAction{.IsTunnel = isTunnel});
    return pieces.front();
}

void TestLevel::LayTrack(const std::vector<Vector2I>& waypoints, bool byUser) {
    const std::vector<Vector2I> cells = CellsThrough(waypoints);
    SetRailsAction action{.InitiatedByUser = byUser};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // A path of one cell has no neighbour to face, and at throws for it.
        const auto towards = [&](std::size_t other) { return Direction::FromDelta(cells.at(other) - cells[i]); };
        DirectionMask mask;
        // The ends join whatever track is already there, while a cell in between keeps its rails
        // and gains the directions to both neighbours.
        if (i == 0 || i + 1 == cells.size())
            mask = RailsUtils::MergedRails(Model().TerrainModel, Model().RailsModel, cells[i],
                                           towards(i == 0 ? 1 : i - 1));
        else
            mask = RailsAt(cells[i]) | towards(i - 1) | towards(i + 1);

        // Thrown before anything is sent, so a bad path lays no track at all.
        if (!RailsUtils::IsValidTrack(mask))
            throw std::invalid_argument("No track can lead " + mask.ToString() + " at " + cells[i].ToString());
        action.Rails.push_back({cells[i].X, cells[i].Y, mask});
    }
    Send(action);
}

void TestLevel::Play(float seconds) {
    // Counts whole frames instead of adding up time, so rounding errors do not build up: 0.5
    // seconds are 30 frames.
    for (int left = RoundToInt(seconds * FramesPerSecond); left > 0; --left)
        Runtime::StepFrame(1 / FramesPerSecond);
}

bool TestLevel::PlayUntil(const std::function<bool()>& condition, float maxSeconds) {
    // The condition is tested before each frame, so no time passes if it already holds.
    for (int left = RoundToInt(maxSeconds * FramesPerSecond); left > 0 && !condition(); --left)
        Runtime::StepFrame(1 / FramesPerSecond);
    // Asked once more, as the last frame may have fulfilled it.
    return condition();
}

BWModel& TestLevel::Model() {
    BWModel& model = _controller->Model();
    // Opens an update when none is open, so that tests can write to the model directly.
    if (model.IsReadonly())
        model.BeginUpdate();
    return model;
}

int TestLevel::CellIndex(Vector2I cell) const {
    // Goes to the controller's model and not through Model(), so asking for an index opens no
    // update.
    return TerrainModelUtils::GetCellIndex(_controller->Model().TerrainModel, cell);
}

}
