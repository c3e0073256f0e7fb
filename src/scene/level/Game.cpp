/*
 * Reads the level named by the run parameters on waking, builds the model, its observer, action
 * sender and controller, and hands them out through static accessors that go through one shared
 * instance. Building happens in OnWake, but the run itself starts on the first update, where the
 * model is marked changed and sent, the start mode is chosen and the controller is started.
 * Restart prepares the caches and the model, and serves the first start as well. A level that
 * fails to build leaves the hub without one, so the accessors that need a level throw.
 */
#include "scene/level/Game.h"

#include <stdexcept>

#include "game_state/GameCaches.h"
#include "game_state/actions/ChangeGameStatusAction.h"
#include "game_state/actions/RestartLevelAction.h"
#include "game_state/statistics/UserStat.h"
#include "model_framework/bindings/BindedComponent.h"
#include "model_framework/view/ModelObserver.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scenes.h"
#include "platform/core/Strings.h"
#include "scene/camera/CameraVC.h"
#include "scene/level/LevelLoader.h"
#include "scene/level/LevelSetup.h"
#include "scene/objects/WorkshopLevelObject.h"
#include "scene/persistence/PersistentData.h"
#include "scene/runtime/GameRuntime.h"
#include "scene/settings/Flag.h"
#include "scene/templates/PrefabsHolder.h"
#include "scene/vendors/Vendors.h"
#include "simulation/BWController.h"
#include "utility/scene/Pool.h"

namespace Branwick::inline Client {
namespace {

Handle<Game> instance;

const ResetOnShutdown reset{[] {
    Game::TrainPrefabIds.clear();
    Game::Elecrificated = false;
    LevelEditorRuntime::LastMode = LevelEditorStateMode::Objects;
}};

IReplicaView* CreateReplica(const std::any& prefab) {
    return &Pool::Instantiate<IReplicaView>(*std::any_cast<const TemplateRef&>(prefab));
}

void DestroyReplica(IReplicaView& replica) {
    Pool::Destroy(dynamic_cast<Component&>(replica));
}

void ChooseStorageFolder() {
    const std::string folder = Flag::GetFlag("r", ModelSerializer::EditorStoragePath().string());
    ModelSerializer::SetEditorStoragePath(Trim(folder, "\" "));
}

std::unique_ptr<BWModel> ReadLevel(const GameRunParameters& run) {
    // With neither level present, a new model is made around the first bridge template.
    if (const LevelBytes& bytes = run.Level ? run.Level : run.SavedLevel)
        return ModelSerializer::Deserialize(*bytes);
    return ModelSerializer::Create("Untitled", Game::Prefabs().BridgeObjects.at(0).PrefabId);
}

void FetchWorkshopObjects(const BWModel& model) {
    // Objects are not grouped by item: three objects made from one missing workshop item raise the
    // event three times, each with its own key. Ids that have a template or name no workshop item
    // are passed over.
    for (const auto& [key, object] : model.LevelObjectsModel.Objects) {
        if (Game::Prefabs().FindLevelObject(object.PrefabId.V()))
            continue;
        if (const auto itemId = WorkshopLevelObject::ItemIdOf(object.PrefabId.V()))
            Game::WorkshopObjectMissing.Raise(*itemId, key);
    }
}

void ForbidBuildingOutsideTheSafeArea(const TerrainModel& terrain) {
    const int width = terrain.Width.V();
    // Cells are numbered row by row: with a width of 40, index 85 is the cell {5, 2}.
    for (int index = 0; index < GameCaches::CellsCount(); ++index)
        if (CameraVC::IsCellOutsideSafeArea({index % width, index / width}, false))
            GameCaches::SetNotBuildable(index);
}

void SetPausedSilently(bool paused) {
    Game::ActionSender().SendAction(ChangeGameStatusAction{.IsPaused = paused, .SuppressTriggerEvent = true});
}

}

/// Everything that lives exactly as long as one run of a level.
struct Game::Level {
    Level(BWModel& model, bool keepHistory)
        : Observer(model, CreateReplica, DestroyReplica), Sender(Observer, keepHistory) {}

    // Sender is constructed from Observer, so Observer has to stay declared before it.
    Mirrorcast::ModelObserver<BWModel> Observer;
    BWClient Sender;
    GameRuntime Runtime;
    SynchronizeObjectParametersAction Configuration;
    /// Null while its constructor makes the first replicas.
    std::unique_ptr<BWController> Controller;
    // Kept from the moment the level is made, because the current parameters may already describe
    // the next run when OnDestroy stops the tracking.
    std::uint64_t WorkshopId = LevelLoader::CurrentParameters().WorkshopId;
};

Game::Game() = default;

Game::~Game() = default;

void Game::SetSetting(Setting setting) {
    _setting = std::move(setting);
}

Game* Game::Instance() {
    return instance.Get();
}

bool Game::Instantinated() {
    // A hub without a level counts as not running: that is so until Build has made the level, and
    // again after a failed start.
    return instance && instance->_level;
}

Game& Game::Running() {
    if (!Instantinated())
        throw std::logic_error("No level is running.");
    return *instance;
}

BWModel& Game::Model() {
    return ModelObserver().Model();
}

BWClient& Game::ActionSender() {
    return Running()._level->Sender;
}

BWController& Game::Controller() {
    // The level is in place before its controller, so code run by the controller's constructor can
    // reach the model and the sender through the hub, but not the controller.
    if (!Running()._level->Controller)
        throw std::logic_error("The level's controller is still being made.");
    return *Running()._level->Controller;
}

ModelObserver<BWModel>& Game::ModelObserver() {
    return Running()._level->Observer;
}

GameRuntime& Game::Runtime() {
    return Running()._level->Runtime;
}

const GameConfiguration& Game::Settings() {
    return SynchronizedConfiguration().Settings;
}

const SynchronizeObjectParametersAction& Game::SynchronizedConfiguration() {
    return Running()._level->Configuration;
}

GamePrefabs& Game::Prefabs() {
    return PrefabsHolder::Prefabs();
}

GameCanvasVC& Game::GameCanvasVC() {
    return *Running()._setting.Canvas;
}

SoundPlayer& Game::SoundSource() {
    return *Running()._setting.SoundSource;
}

Camera& Game::Camera() {
    return *Running()._setting.Camera;
}

void Game::OnWake() {
    Scenes::SetActive(Object().OwnScene());
    if (PrefabsHolder::Check(*this)) {
        Init();
    } else {
        CloseScene();
        LevelLoader::LoadGame(LevelLoader::CurrentParameters());
    }
}

void Game::Init() {
    if (instance == this) {
        Log::Debug("Game.Init -> ELSE");
        return;
    }
    instance = this;
    LevelStartTime = Clock::RealTime();
    ChooseStorageFolder();
    try {
        Build(ReadLevel(LevelLoader::CurrentParameters()));
    } catch (const std::exception& error) {
        Log::Error("The level cannot be started: {}", error.what());
        // The other roots are switched off while whatever was built still exists; only then is the
        // level dropped and the failure announced.
        CloseScene();
        _level.reset();
        Failed.Raise();
    }
}

void Game::Build(std::unique_ptr<BWModel> model) {
    if (Vendors::Workshop().Available())
        FetchWorkshopObjects(*model);
    // The editor saves this model, and the allowance must not pile up in the file.
    if (!LevelLoader::IsEditing())
        LevelSetup::WidenStarTimes(model->GeneralModel);
    GameCaches::InitCells(model->TerrainModel.Width.V(), model->TerrainModel.Height.V());

    _level = std::make_unique<Level>(*model, LevelLoader::IsEditing());
    _level->Runtime.RailsRuntime.SetTerrainSize(model->TerrainModel.Width.V());
    const Replicas& replicas = Prefabs().Replicas;
    _level->Observer.RegisterReplica<TerrainModel>(replicas.Terrain);
    _level->Observer.RegisterReplica<LevelObjectModel>(replicas.LevelObject);
    _level->Observer.RegisterReplica<RailsModel>(replicas.Rails);
    _level->Observer.RegisterReplica<TrainModel>(replicas.Train);

    // Set before the controller is constructed, since its constructor makes the first replicas and
    // bound components among them must find these in place.
    BindedComponent::ActionSender = {&_level->Sender, _level->Observer.Life()};
    BindedComponent::ModelObserver = _level->Observer;

    // Has to read the model before the next line moves it into the controller; from then on the
    // model is reached through the observer.
    Elecrificated = LevelSetup::HasPowerPlant(*model, Prefabs());
    _level->Controller = std::make_unique<BWController>(std::move(model), _level->Sender);
    SyncConfiguration();
    if (_level->WorkshopId != 0)
        Vendors::Workshop().StartPlaytimeTracking(_level->WorkshopId, {});
}

// The hub is the first of its scene to wake, so the rest never meets a level that is not there.
void Game::CloseScene() {
    for (SceneObject* root : Object().OwnScene().Roots())
        if (root != &Object())
            root->SetActive(false);
    SetEnabled(false);
}

void Game::SyncConfiguration() {
    // The chosen engines are passed on by copy, so the static list stays filled. The gathered
    // configuration ends up in the level, in the action and in the controller, which therefore has
    // to exist by now; changing it anywhere else would leave the three unlike.
    TrainPrefabIds = LevelSetup::ChosenEngines(Prefabs());
    auto& configuration = Running()._level->Configuration;
    configuration = LevelSetup::GatherConfiguration(Prefabs(), TrainPrefabIds, GameConfiguration::Load());
    ActionSender().SendAction(configuration);
    Controller().Configuration = configuration;
}

void Game::OnUpdate() {
    if (std::exchange(_initialized, true))
        return;
    {
        const UpdateWindow window(Model());
        Model().MarkChildrenChanged();
    }
    Controller().SendModelChange();
    StartRun();
    Controller().ForceStart();
}

void Game::StartRun() {
    const GameRunParameters& run = LevelLoader::CurrentParameters();
    LevelEditorRuntime& editor = Runtime().LevelEditorRuntime;
    if (!run.IsEditor) {
        Restart();
        ShowObjectives();
        SetPausedSilently(true);
    } else if (run.IsPreview) {
        // The option pauses a play-test only when stored as 1; absent, it counts as 0 and the
        // level runs.
        SetPausedSilently(PersistentData::GetInt("Options:StartPaused", 0) == 1);
        Restart();
        editor.Mode = LevelEditorStateMode::None;
        editor.SelectedLevelObject = nullptr;
        editor.NotifyChanged();
        Runtime().InterfaceRuntime.NotifyChanged();
    } else {
        // With a file opened, the editor returns to the mode last used; without one, it begins in
        // the mode for opening a level.
        editor.Mode = run.SavedLevel ? LevelEditorRuntime::LastMode : LevelEditorStateMode::OpenLevel;
        // Each object selects itself as it is made, which is meant for placing, not for opening a level.
        editor.SelectedLevelObject = nullptr;
        EditorRequested.Raise();
        Restart();
    }
}

void Game::Restart() {
    Guarded("Game::Restarting", [] { Restarting.Raise(); });
    UserStat::Cleanup();
    LevelSetup::FillRequiredResources(Controller());
    // A play-test does not count as editing, so it takes the other branch and is prepared like a
    // normal run.
    if (LevelLoader::IsEditing()) {
        GameCaches::BridgeStartCellIndices.clear();
        GameCaches::TunnelStartCellIndices.clear();
        LevelSetup::RefreshFromTemplates(Controller());
    } else {
        // The forbidden cells are marked before the event, so whoever looks for span starts finds
        // the marks already there.
        ForbidBuildingOutsideTheSafeArea(Model().TerrainModel);
        SpanStartsNeeded.Raise();
        ActionSender().SendAction(RestartLevelAction{});
        LevelSetup::ClaimCellsOfObjects(Controller());
    }
}

void Game::ShowObjectives() {
    ObjectivesRequested.Raise();
}

void Game::Save() {
    ModelSerializer::Save(Model());
}

// The level itself stays until the memory goes, for the rest of the scene is still taking its leave.
void Game::OnDestroy() {
    // A hub that never became the instance, or has been replaced by a newer one, must not clear
    // workshop templates that the current one may use.
    if (instance != this)
        return;
    GamePrefabs::ClearWorkshopLevelObjects();
    if (_level && _level->WorkshopId != 0)
        Vendors::Workshop().StopPlaytimeTracking(_level->WorkshopId, {});
}

}
