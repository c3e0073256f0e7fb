/*
 * Prepares what a level needs from the templates: the configuration sent to the simulation, the
 * chosen engines, the star times, and the state of the model and the cell caches before a run.
 * GatherConfiguration copies template data into tables keyed by prefab id or resource. The methods
 * that take a controller alter its model through ChangeModel, which groups the edits in one update
 * window and sends them afterwards. They read template parameters through the controller, so its
 * configuration has to be set first.
 */
#include "scene/level/LevelSetup.h"

#include <algorithm>
#include <array>

#include "game_state/GameCaches.h"
#include "game_state/rules/LevelObjectModelUtils.h"
#include "game_state/rules/RailsModelUtils.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "scene/persistence/PersistentData.h"
#include "scene/templates/GamePrefabs.h"
#include "simulation/BWController.h"

namespace Branwick::inline Client {
namespace {

constexpr int DepotSlots = 6;
constexpr int EnginesPerSlot = 4;

void AddLevelObjects(SynchronizeObjectParametersAction& configuration, const GamePrefabs& prefabs) {
    const auto levelObjects = prefabs.LevelObjects();
    Log::Debug("Game.SyncConfiguration Prefabs.LevelObjects.Count={}", levelObjects.size());
    for (const auto& [id, object] : levelObjects) {
        configuration.LevelObjectParameters[id] = object->Parameters;
        // Production and city parts are optional; an object without them gets no entry in those
        // tables.
        if (object->Production)
            configuration.ProductionObjectParameters[id] = object->Production->Parameters;
        if (object->City)
            configuration.CityObjectParameters[id] = object->City->Parameters;
        if (object->City && object->City->Upgrade)
            configuration.CityUpgrades[id] = object->City->Upgrade->PrefabId;
    }
}

void AddVagons(SynchronizeObjectParametersAction& configuration, const GamePrefabs& prefabs) {
    for (const VagonTemplate& vagon : prefabs.VagonObjects) {
        configuration.VagonObjectParameters[vagon.PrefabId] = vagon.Parameters;
        // A tender is filed under its engine instead of its resource. Of several other wagons for
        // one resource, the last in the list wins.
        if (vagon.TenderForEngine)
            configuration.TenderObjectPrefabIds[vagon.TenderForEngine->PrefabId] = vagon.PrefabId;
        else
            configuration.VagonObjectPrefabIds[vagon.Parameters.CarriedResource] = vagon.PrefabId;
        // Engineers ride in the workers' wagon. A wagon of their own would hold only if it came
        // later in the list.
        if (vagon.Parameters.CarriedResource == ResourceType::Workers)
            configuration.VagonObjectPrefabIds[ResourceType::Engineers] = vagon.PrefabId;
    }
    // Resources without a wagon fall back to the first one; try_emplace leaves existing entries
    // alone. The list must not be empty, or at() throws.
    for (int resource = 0; resource < ResourceTypeCount; ++resource)
        configuration.VagonObjectPrefabIds.try_emplace(ResourceType(resource), prefabs.VagonObjects.at(0).PrefabId);
    for (const VagonTemplate* vagon : prefabs.WorkersVagonsPrefabs)
        configuration.WorkersVagonsPrefabIds.push_back(vagon->PrefabId);
}

template <class Change>
void ChangeModel(BWController& controller, Change change) {
    {
        // The window must close before the change is sent, hence the inner braces.
        const UpdateWindow window(controller.Model());
        change(controller.Model());
    }
    controller.SendModelChange();
}

}

std::vector<std::string> LevelSetup::ChosenEngines(const GamePrefabs& prefabs) {
    std::vector<std::string> engines;
    for (int slot = 0; slot < DepotSlots; ++slot) {
        // Slot 2 stands for engine 8 by default and slot 5 for engine 20. A stored index below 0
        // or past the end falls back to that default, so the list needs 21 engines if at() is not
        // to throw for the last slot.
        const int standard = slot * EnginesPerSlot;
        const int chosen = PersistentData::GetInt(fmt::format("EnginePrefab{}", slot), standard);
        const bool exists = chosen >= 0 && chosen < std::ssize(prefabs.EngineObjects);
        engines.push_back(prefabs.EngineObjects.at(exists ? chosen : standard).PrefabId);
    }
    return engines;
}

SynchronizeObjectParametersAction LevelSetup::GatherConfiguration(const GamePrefabs& prefabs,
                                                                  std::vector<std::string> engines,
                                                                  const GameConfiguration& settings) {
    SynchronizeObjectParametersAction configuration{
        .TrainPrefabIds = std::move(engines),
        .LongNonControllableTrainPrefabId = prefabs.LongNonControllableTrain->PrefabId,
        .HogwartsTrainPrefabId = prefabs.HogwartsExpress->PrefabId,
        .HogwartsVagonPrefabId = prefabs.HogwartsVagon->PrefabId,
        .UshuaiaTrainPrefabId = prefabs.UshuaiaEngine->PrefabId,
        .Settings = settings,
        .CraterPrefabId = prefabs.Crater->PrefabId,
    };
    AddLevelObjects(configuration, prefabs);
    for (const EngineTemplate& engine : prefabs.EngineObjects)
        configuration.EngineObjectParameters[engine.PrefabId] = engine.Parameters;
    AddVagons(configuration, prefabs);
    return configuration;
}

void LevelSetup::WidenStarTimes(GeneralModel& general) {
    // The stored times may come in any order. Given 300, 120 and 200, three stars get 120, two get
    // 200 and one gets 300, each plus the allowance.
    std::array times{general.Time1Star.V(), general.Time2Stars.V(), general.Time3Stars.V()};
    std::ranges::sort(times);
    // Adding in double keeps a very large time from overflowing int in the sum.
    const auto widened = [](int time) { return TruncateToInt(static_cast<double>(time) + StarTimeAllowance); };
    general.Time3Stars.SetV(widened(times[0]));
    general.Time2Stars.SetV(widened(times[1]));
    general.Time1Star.SetV(widened(times[2]));
}

bool LevelSetup::HasPowerPlant(const BWModel& model, const GamePrefabs& prefabs) {
    for (const auto& [id, production] : model.LevelObjectsModel.Productions) {
        const LevelObjectModel* object = model.LevelObjectsModel.Objects.Find(id);
        // A production whose object or template is missing can still count through its own
        // resource below.
        const LevelObjectTemplate* prefab = object ? prefabs.FindLevelObject(object->PrefabId.V()) : nullptr;
        if (prefab && prefab->Production &&
            prefab->Production->Parameters.ProducingResource == ResourceType::Electricity)
            return true;
        if (production.ProducingResource.V() == ResourceType::Electricity)
            return true;
    }
    return false;
}

void LevelSetup::FillRequiredResources(BWController& controller) {
    ChangeModel(controller, [&](BWModel& model) {
        for (auto& [id, production] : model.LevelObjectsModel.Productions) {
            const LevelObjectModel* object = model.LevelObjectsModel.Objects.Find(id);
            const auto* parameters = object ? controller.Configuration.FindProduction(object->PrefabId.V()) : nullptr;
            // Only an empty list is filled, so resources that the level sets itself are kept and
            // another restart adds nothing twice.
            if (parameters && production.RequiredResources.Count() == 0)
                for (const ResourceType resource : parameters->RequiredResources)
                    production.RequiredResources.Add(resource);
        }
    });
}

void LevelSetup::RefreshFromTemplates(BWController& controller) {
    ChangeModel(controller, [&](BWModel& model) {
        RailsModelUtils::RecalculateBridgesAndTunnels(true, model, controller);
        for (auto& [id, object] : model.LevelObjectsModel.Objects) {
            const LevelObjectParameters* parameters = object.GetParameters(controller);
            // Objects with custom settings keep their own values, and those without known
            // parameters are left as they are.
            if (!parameters || object.CustomSettings.V())
                continue;
            object.IsPermanent.SetV(parameters->IsPermanent);
            object.DestroyFee.SetV(parameters->DestroyFee);
            object.DoNotBlockDeletion.SetV(parameters->DoNotBlockDeletion);
        }
    });
}

void LevelSetup::ClaimCellsOfObjects(BWController& controller) {
    ChangeModel(controller, [&](BWModel& model) {
        // Each entry is overwritten, so nothing from an earlier attempt remains: at this point a
        // cell is true exactly when it holds rails.
        for (size_t cell = 0; cell < GameCaches::NonFlooodable.size(); ++cell)
            GameCaches::NonFlooodable[cell] = !model.RailsModel.Rails[static_cast<int>(cell)].IsEmpty();

        for (const auto& [id, object] : model.LevelObjectsModel.Objects) {
            const LevelObjectParameters* parameters = object.GetParameters(controller);
            if (!parameters)
                continue;
            // The two marks are independent: a tunnel that is not permanent has its cells marked
            // against smoke, but they are not closed to building here.
            const bool hidesSmoke = parameters->IsTunnel || model.LevelObjectsModel.Productions.Find(id);
            const bool blocks =
                parameters->IsPermanentChecked(object) && !parameters->DoNotBlockDeletionChecked(object);
            for (const int cell :
                 LevelObjectModelUtils::GetAffectedCellIndices(object, *parameters, model.TerrainModel)) {
                if (hidesSmoke)
                    GameCaches::SetNonSmoke(cell);
                if (blocks)
                    GameCaches::SetNotBuildable(cell);
            }
            if (parameters->RailsRestrictedUderSurface)
                LevelObjectModelUtils::MakeRailsFloodedUnderLevelObject(model, *parameters, object);
        }
    });
}

}
