// A level with no scene round it. It begins in the editor, empty; Start saves it and plays it as the game would:
//
//     const std::string mine = PlaceStation("Mine", {5, 10}, Direction::E);
//     PlaceStation("Smelter", {20, 10}, Direction::W);
//     LayTrack({{5, 10}, {20, 10}});
//     Production(mine).ProducedResources.SetV(2);
//     Start();
//     Send(DispatchTrainAction{mine});
//     Play(15);
//
// Start makes the model anew, so keep ids across it, not references.
#pragma once

#include "game_state/actions/DispatchTrainAction.h"
#include "simulation/BWController.h"
#include "support/game_state/RecordingHost.h"
#include "support/game_state/TestTemplates.h"

#include <functional>
#include <span>

namespace Branwick {

class TestLevel {
public:
    static constexpr int DefaultSize = 32;

    // May be changed until the objects that use a template are placed.
    SynchronizeObjectParametersAction Templates = TestTemplates();

    explicit TestLevel(int size = DefaultSize);
    ~TestLevel();

    // Each returns the id of the new object. `cell` is the south-west cell of its footprint.
    std::string Place(const std::string& prefabId, Vector2I cell, float rotation = 0, int linkedObjectId = 0);
    // `exit` is the first cell outside the building, which trains leave heading `facing` (N, E, S or W).
    std::string PlaceStation(const std::string& prefabId, Vector2I exit, Direction facing);
    std::string PlaceCity(Vector2I cell, const std::vector<CityQuest>& quests);
    // A straight bridge or tunnel, both ends included. Returns the id of its first piece.
    std::string PlaceSpan(Vector2I start, Vector2I end, bool isTunnel = false);

    // Through the waypoints, in straight or diagonal legs that turn by 45 degrees. It joins or crosses the track it
    // meets.
    void LayTrack(const std::vector<Vector2I>& waypoints, bool byUser = false);

    // Restarts the level, or the given level file, and leaves it running.
    void Start();
    void Start(std::span<const std::uint8_t> levelFile);

    void Send(const IAction& action) { _client->SendAction(action); }

    // Steps the runtime's frames, 60 to the second.
    void Play(float seconds);
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition, float maxSeconds = 60);

    // These open an update window, so that a test can arrange things by writing to the model.
    BWModel& Model();
    GeneralModel& General() { return Model().GeneralModel; }
    LevelObjectModel& Object(const std::string& id) { return Model().LevelObjectsModel.Objects[id]; }
    ProductionModel& Production(const std::string& id) { return Model().LevelObjectsModel.Productions[id]; }
    CityModel& City(const std::string& id) { return Model().LevelObjectsModel.Cities[id]; }
    TrainModel& Train(int id) { return Model().TrainsModel.Trains[id]; }

    int Money() const { return _controller->Model().GeneralModel.Money(); }
    int CellIndex(Vector2I cell) const;
    DirectionMask RailsAt(Vector2I cell) const { return _controller->Model().RailsModel.Rails[CellIndex(cell)]; }

    BWController& Controller() { return *_controller; }
    RecordingHost& Host() { return *_host; }

private:
    struct NoListener : IModelChangeListener {
        void ModelChanged(IModel&, const ModelEvents&) override {}
    };

    void Open(std::unique_ptr<BWModel> model, bool editing);

    NoListener _listener;
    std::shared_ptr<RecordingHost> _host;
    std::unique_ptr<BWClient> _client;
    std::unique_ptr<BWController> _controller;
    int _lastLinkId = 1000;
};

}
