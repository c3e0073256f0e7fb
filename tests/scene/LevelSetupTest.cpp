/*
 * Checks two things worked out before a level starts: the configuration that maps each cargo to a
 * wagon, and whether the level has a power plant. Both are derived from the template registry, and
 * the second also from the productions in the level's model.
 */
#include "scene/level/LevelSetup.h"

#include "game_state/model/BWModel.h"
#include "platform/io/Folders.h"
#include "scene/templates/GamePrefabs.h"
#include "support/RuntimeTest.h"

namespace Branwick {
namespace {

class LevelSetupTest : public RuntimeTest {
protected:
    // Adds an object and its production under the same id. Template and produced resource are
    // given separately, so a test can make them disagree.
    static void AddProduction(BWModel& level, const std::string& id, const std::string& prefabId,
                              ResourceType produces) {
        level.LevelObjectsModel.Objects.Add(
            id, std::make_shared<LevelObjectModel>(id, prefabId, Vector2I(10, 10), Vec3(0), 0.0f, 1.0f, 0, std::nullopt,
                                                   std::nullopt, LevelObjectParameters{}));
        auto production = std::make_shared<ProductionModel>();
        production->ProducingResource.SetV(produces);
        level.LevelObjectsModel.Productions.Add(id, production);
    }

    const GamePrefabs prefabs{Folders::Assets()};
};

TEST_F(LevelSetupTest, EveryCargoGetsAWagonAndEngineersRideWithWorkers) {
    const SynchronizeObjectParametersAction configuration =
        LevelSetup::GatherConfiguration(prefabs, {"first", "second"}, GameConfiguration());
    // Throws for a cargo without an entry, so a gap in the map fails the test instead of passing
    // as an empty id.
    const auto wagonOf = [&](ResourceType cargo) { return configuration.VagonObjectPrefabIds.at(cargo); };

    // Each wagon named in the map must also have its parameters in the configuration.
    for (int cargo = 0; cargo < ResourceTypeCount; ++cargo)
        EXPECT_TRUE(configuration.VagonObjectParameters.contains(wagonOf(ResourceType(cargo)))) << cargo;
    // No wagon carries power, so it falls back to the first of them.
    EXPECT_EQ(wagonOf(ResourceType::Electricity), prefabs.VagonObjects.at(0).PrefabId);
    // Engineers have no wagon of their own: the one they get is marked as carrying workers.
    EXPECT_EQ(prefabs.FindVagonObject(wagonOf(ResourceType::Engineers))->Parameters.CarriedResource,
              ResourceType::Workers);
    EXPECT_EQ(wagonOf(ResourceType::Engineers), wagonOf(ResourceType::Workers));
    EXPECT_EQ(configuration.TrainPrefabIds, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(configuration.CraterPrefabId, prefabs.Crater->PrefabId);
}

TEST_F(LevelSetupTest, ALevelIsElectrifiedByAPlantOfItsTemplateOrOfItsOwnChoice) {
    BWModel level;
    AddProduction(level, "mill", "sawmill", ResourceType::Boards);
    EXPECT_FALSE(LevelSetup::HasPowerPlant(level, prefabs));
    // The production is set to coal, so the template alone makes this a power plant.
    AddProduction(level, "plant", "coal_power_plant", ResourceType::Coal);
    EXPECT_TRUE(LevelSetup::HasPowerPlant(level, prefabs));

    BWModel chosen;
    // The reverse case: a sawmill template counts because the level sets its production to
    // electricity.
    AddProduction(chosen, "mill", "sawmill", ResourceType::Electricity);
    EXPECT_TRUE(LevelSetup::HasPowerPlant(chosen, prefabs));
}

}
}
