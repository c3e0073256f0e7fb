// Turns the run parameters into a running level, and is then the hub through which the client reaches it. The static
// accessors throw when no level is running.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game_state/files/ModelSerializer.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "simulation/Fwd.h"

namespace Branwick {
class Camera;
class SoundPlayer;
}
namespace Branwick::inline Mirrorcast {
template <class TModel>
class ModelObserver;
}

namespace Branwick::inline Client {

class GameCanvasVC;
class GamePrefabs;
class GameRuntime;

class Game final : public Component {
public:
    /// The version of the levels that this build writes.
    static constexpr int ActualVersion = ModelSerializer::ActualVersion;

    /// The parts of the game scene that the hub hands out.
    struct Setting {
        Handle<Client::GameCanvasVC> Canvas;
        Handle<SoundPlayer> SoundSource;
        Handle<Branwick::Camera> Camera;
    };

    Game();
    ~Game() override;
    void SetSetting(Setting setting);

    /// Null when there is no game scene.
    static Game* Instance();
    static bool Instantinated();

    static BWModel& Model();
    static BWClient& ActionSender();
    static BWController& Controller();
    static Mirrorcast::ModelObserver<BWModel>& ModelObserver();
    static GameRuntime& Runtime();
    static const GameConfiguration& Settings();
    static const SynchronizeObjectParametersAction& SynchronizedConfiguration();
    static GamePrefabs& Prefabs();
    static Client::GameCanvasVC& GameCanvasVC();
    static SoundPlayer& SoundSource();
    static Branwick::Camera& Camera();

    /// The six engines that the depot offers.
    static inline std::vector<std::string> TrainPrefabIds;
    /// Whether the level has a power plant.
    static inline bool Elecrificated = false;

    static void SyncConfiguration();
    /// Prepares the model and the caches for a fresh start.
    static void Restart();
    static void Save();
    void ShowObjectives();

    /// Real time at which the level was built.
    float LevelStartTime = 0;

    // What the floors above do for a level. They subscribe while the game scene is assembled, or when they wake.

    /// The level uses a workshop object that has no template yet: its item id and a name for it.
    static inline Event<std::uint64_t, const std::string&> WorkshopObjectMissing;
    /// Whatever the player is drawing or demolishing is to be cancelled.
    static inline Event<> Restarting;
    /// The bridge and tunnel painters are to find the cells where a span can start.
    static inline Event<> SpanStartsNeeded;
    static inline Event<> ObjectivesRequested;
    /// The editor's canvas is to be shown.
    static inline Event<> EditorRequested;
    /// The level could not be read. The rest of the scene stays inactive, and the player is to be told.
    static inline Event<> Failed;

protected:
    void OnWake() override;
    void OnUpdate() override;
    void OnDestroy() override;
    /// Before everything that reads the level.
    int UpdateOrder() const override { return -1000; }

private:
    struct Level;

    static Game& Running();
    void Init();
    void Build(std::unique_ptr<BWModel> model);
    void CloseScene();
    void StartRun();

    Setting _setting;
    std::unique_ptr<Level> _level;
    bool _initialized = false;
};

}
