/*
 * Pins the text form of object templates, the engine formulas, and how a configuration file is
 * laid over the built-in defaults. GameConfiguration::Load does not fail on a bad file: a missing,
 * broken or oversized one gives the defaults, and a single number out of bounds is dropped and
 * logged while the others hold. The formulas then run on the merged settings, so several tests
 * read a setting through the price or wagon count it leads to.
 */
#include "game_state/parameters/GameConfiguration.h"
#include "game_state/parameters/LevelObjectParameters.h"
#include "platform/io/Files.h"
#include "support/RuntimeTest.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <string>
#include <vector>

namespace Branwick {

TEST(ObjectParameters, ReadBackFromTheirTextFormAndItsShorterAncestor) {
    const LevelObjectParameters tree{.Width = 2,
                                     .Height = 3,
                                     .PlacementTolerance = 0.25f,
                                     .IsPermanent = true,
                                     .DestroyFee = 150,
                                     .Type = LevelObjectType::Tree};
    EXPECT_EQ(tree.ToString(), "2|3|0.25|False|True|False|False|150|False|False|False|1|False|False");
    // The older form has twelve fields instead of fourteen, and the last two then read as False.
    // Spaces, a plus sign and the case of flags do not matter.
    EXPECT_EQ(LevelObjectParameters::Parse(" 2|+3|0.25|false| TRUE |False|False|150|False|False|False|1"), tree);

    // Neighbouring flags differ in these lines, so one parsed into the place of the next changes
    // the text.
    for (const char* text : {"1|1|1|True|False|True|False|-5|True|False|True|3|False|True",
                             "1|1|0|False|False|False|True|0|False|True|False|0|True|False"})
        EXPECT_EQ(LevelObjectParameters::Parse(text).ToString(), text);

    // Refused are eleven fields, a decimal comma, and a word that is no flag in the thirteenth
    // field.
    for (const char* text : {"2|3|0.25|False|True|False|False|150|False|False|False",
                             "2|3|0,25|False|True|False|False|150|False|False|False|1",
                             "2|3|0.25|False|True|False|False|150|False|False|False|1|yes"})
        EXPECT_THROW(LevelObjectParameters::Parse(text), std::invalid_argument) << text;
}

TEST(EngineFormulas, PriceCapacityAndLoad) {
    const GameConfiguration settings;
    const EngineParameters engine{.Generation = 2, .Upgrade = 1, .Acceleration = 8};
    // Base plus generation times its step plus upgrade times its step: 1 + 2 * 1 + 1 * 0 = 3 with
    // the defaults.
    EXPECT_EQ(settings.GetMaxVagons(engine), 3);
    EXPECT_EQ(settings.GetEnginePrice(engine), 30000);
    // A quarter of the price, the default repair coefficient.
    EXPECT_EQ(settings.GetRepairPrice(engine), 7500);
    // The first wagon costs nothing and the full load leaves 0.75 of the acceleration. With room
    // for 3, two wagons are halfway: 8 * 0.875 = 7.
    EXPECT_EQ(settings.GetEngineAcceleration(engine, 2), 7);
    // Twenty wagons count as the full load of 3, so this is 8 * 0.75 = 6 times the deceleration
    // multiplier of 2.
    EXPECT_EQ(settings.GetEngineDeceleration(engine, 20), 12);
    EXPECT_EQ(settings.GetEngineAcceleration({.Acceleration = 8}, 1), 8);
    EXPECT_EQ(settings.GetEngineAcceleration({.Acceleration = 8}, 2), 6);
}

using ConfigFile = RuntimeTest;

TEST_F(ConfigFile, OverridesOnlyWhatItHolds) {
    const auto file = TempFolder() / "config.json";
    EXPECT_EQ(GameConfiguration::Load(file).RailsCost, 1000);
    // Cut off in the middle, so even the RailsCost already given is not taken over.
    Files::Write(file, R"({"RailsCost": 700, )");
    EXPECT_EQ(GameConfiguration::Load(file).RailsCost, 1000);
    // Valid JSON apart from its length, so only the size check can turn it away.
    Files::Write(file, R"({"RailsCost": 700})" + std::string(GameConfiguration::FileLimit, ' '));
    EXPECT_EQ(GameConfiguration::Load(file).RailsCost, 1000) << "a file beyond the limit is not read at all";

    Files::Write(file, R"({"RailsCost": 700, "EngineRepairCoefficient": 1, "ResourceReward": [5, 6]})");
    const GameConfiguration settings = GameConfiguration::Load(file);
    EXPECT_EQ(settings.RailsCost, 700);
    EXPECT_EQ(settings.RailsRefund, 500);
    EXPECT_EQ(settings.EngineRepairCoefficient, 1);
    // The list replaces rewards from the front: Boards is entry 1 and gets 6, Rockets lies beyond
    // the two given and keeps its default. A value without a reward yields 0.
    EXPECT_EQ(settings.GetReward(ResourceType::Boards), 6);
    EXPECT_EQ(settings.GetReward(ResourceType::Rockets), 12000);
    EXPECT_EQ(settings.GetReward(ResourceType(67)), 0);
}

// A count out of bounds would have every dispatch build that many cars. It is refused, and the rest of the file holds.
TEST_F(ConfigFile, RefusesWagonCountsOutOfBounds) {
    const auto file = TempFolder() / "config.json";
    const EngineParameters oldest{.Generation = 1, .Upgrade = 0};
    const EngineParameters newest{.Generation = 6, .Upgrade = 8};
    // Oldest and Newest are the wagon counts of the two engines, 1 + 1 = 2 and 1 + 6 = 7 by
    // default. Logged is null where the numbers are accepted: 100 per upgrade still is, 101 is
    // not.
    const struct {
        const char* Counts;
        int Oldest, Newest;
        const char* Logged;
    } cases[] = {
        {R"("EngineMaxVagonsBase": 2000000000)", 2, 7, "EngineMaxVagonsBase is 2000000000"},
        {R"("EngineMaxVagonsPerGeneration": -3)", 2, 7, "EngineMaxVagonsPerGeneration is -3"},
        {R"("EngineMaxVagonsPerUpgrade": 101, "EngineMaxVagonsBase": 4)", 5, 10, "EngineMaxVagonsPerUpgrade is 101"},
        {R"("EngineMaxVagonsPerUpgrade": 100, "EngineMaxVagonsBase": 0)", 1, GameConfiguration::MaxVagons, nullptr},
        {R"("EngineMaxVagonsPerGeneration": 0, "EngineMaxVagonsBase": 0)", 0, 0, nullptr},
    };
    for (const auto& test : cases) {
        // The tested numbers stand between two good ones, so a refusal that stopped reading would
        // lose RailsRefund. Doubled braces are literal ones to fmt.
        Files::Write(file, fmt::format(R"({{"RailsCost": 700, {}, "RailsRefund": 300}})", test.Counts));
        const GameConfiguration settings = GameConfiguration::Load(file);
        EXPECT_EQ(settings.RailsCost, 700) << test.Counts;
        EXPECT_EQ(settings.RailsRefund, 300) << test.Counts;
        EXPECT_EQ(settings.GetMaxVagons(oldest), test.Oldest) << test.Counts;
        EXPECT_EQ(settings.GetMaxVagons(newest), test.Newest) << test.Counts;
        if (test.Logged) {
            EXPECT_TRUE(WasLogged(test.Logged)) << test.Counts;
        }
    }

    // Too many entries are logged, but those that have a resource are still used.
    Files::Write(file, fmt::format(R"({{"ResourceReward": [{}]}})", fmt::join(std::vector(80, 4), ", ")));
    EXPECT_EQ(GameConfiguration::Load(file).GetReward(ResourceType::YellowPotion), 4);
    EXPECT_TRUE(WasLogged("ResourceReward has 80 entries"));
}

// A negative price would pay for buying, a refund above the cost would pay for building and demolishing. Each number
// out of bounds is refused by name, and the rest of the file holds.
TEST_F(ConfigFile, RefusesPricesRewardsAndFactorsOutOfBounds) {
    const auto file = TempFolder() / "config.json";
    const EngineParameters engine{.Generation = 1, .Upgrade = 0, .Acceleration = 8};
    Files::Write(file, R"({"EnginePriceBase": -9000, "EnginePricePerGeneration": 20000, "RailsCost": -1,
        "RailsRefund": 2000, "EngineRepairCoefficient": -2, "EngineAccelerationFullLoad": 0,
        "EngineDecelerationMultiplier": 1e9, "ResourceReward": [5, -7000, 2000000000]})");
    const GameConfiguration settings = GameConfiguration::Load(file);

    // The refused base falls back to 9000 while the step of 20000 is taken: 9000 + 1 * 20000.
    EXPECT_EQ(settings.GetEnginePrice(engine), 29000);
    EXPECT_EQ(settings.RailsCost, 1000);
    // The refund is compared with the cost that holds after the check, 1000 since -1 was refused,
    // and is lowered to it instead of returning to its default of 500.
    EXPECT_EQ(settings.RailsRefund, 1000);
    EXPECT_EQ(settings.EngineRepairCoefficient, 0.25f);
    EXPECT_EQ(settings.EngineAccelerationFullLoad, 0.75f);
    EXPECT_EQ(settings.EngineDecelerationMultiplier, 2);
    EXPECT_EQ(settings.GetReward(ResourceType::Airplanes), 5);
    // Bad entries fall back one by one, so the 5 before them stays.
    EXPECT_EQ(settings.GetReward(ResourceType::Boards), 3000);
    EXPECT_EQ(settings.GetReward(ResourceType::Bricks), 3000);
    for (const char* logged : {"EnginePriceBase is -9000", "RailsCost is -1",
                               "RailsRefund is 2000, more than the RailsCost of 1000", "EngineRepairCoefficient is -2",
                               "EngineAccelerationFullLoad is 0", "EngineDecelerationMultiplier is 1000000000",
                               "ResourceReward[1] is -7000", "ResourceReward[2] is 2000000000"})
        EXPECT_TRUE(WasLogged(logged)) << logged;
}

}
