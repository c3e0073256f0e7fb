/*
 * Holds the game's prices, rewards and engine formulas, and lets an optional JSON file override
 * the defaults. Loading starts from a default object, reads the text and passes it through two
 * tables of bounds that tie each key to a field. A bad value costs only its own field, while text
 * that does not parse changes nothing. The getters then combine these settings with an engine's
 * template; price, wagon limit and repair cost share one linear formula, and braking builds on
 * acceleration.
 */
#include "game_state/parameters/GameConfiguration.h"

#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/io/Files.h"
#include "platform/io/Json.h"

#include <fmt/format.h>

#include <algorithm>

namespace Branwick::inline Shared {

namespace {

// What a file may set each number to. Outside these bounds a price would pay the player for buying, a refund would
// make demolition a source of money, and a zero acceleration would leave a full train standing for ever.
template <class T>
struct Bounded {
    // Serves both as the key looked up in the file and as the name shown in warnings.
    std::string_view Key;
    // A pointer to member, so one loop can fill different fields of whichever settings object it
    // is given.
    T GameConfiguration::*Field;
    // Both ends are allowed values.
    T Least, Most;
};

constexpr int MostPrice = 10'000'000;
constexpr int MostReward = 1'000'000;

// Each wagon is a car in the model and in the scene, so a count out of bounds is refused rather than obeyed.
constexpr Bounded<int> Integers[] = {
    {"RailsCost", &GameConfiguration::RailsCost, 0, MostPrice},
    {"RailsRefund", &GameConfiguration::RailsRefund, 0, MostPrice},
    {"EngineMaxVagonsBase", &GameConfiguration::EngineMaxVagonsBase, 0, GameConfiguration::MaxVagons},
    {"EngineMaxVagonsPerGeneration", &GameConfiguration::EngineMaxVagonsPerGeneration, 0, GameConfiguration::MaxVagons},
    {"EngineMaxVagonsPerUpgrade", &GameConfiguration::EngineMaxVagonsPerUpgrade, 0, GameConfiguration::MaxVagons},
    {"EnginePriceBase", &GameConfiguration::EnginePriceBase, 0, MostPrice},
    {"EnginePricePerGeneration", &GameConfiguration::EnginePricePerGeneration, 0, MostPrice},
    {"EnginePricePerUpgrade", &GameConfiguration::EnginePricePerUpgrade, 0, MostPrice},
};

// The least values of the last two keep a fully loaded train able to start and to brake: at full
// load it still has a tenth of its acceleration.
constexpr Bounded<float> Fractions[] = {
    {"EngineRepairCoefficient", &GameConfiguration::EngineRepairCoefficient, 0, 1},
    {"EngineSpeedFullLoad", &GameConfiguration::EngineSpeedFullLoad, 0, 1},
    {"EngineAccelerationFullLoad", &GameConfiguration::EngineAccelerationFullLoad, 0.1f, 1},
    {"EngineDecelerationMultiplier", &GameConfiguration::EngineDecelerationMultiplier, 0.25f, 10},
};

// `kept` takes no part in the test; it only tells the log which value stays in force.
template <class T>
bool IsWithin(std::string_view key, T value, T least, T most, T kept) {
    // Both comparisons must hold, so a NaN is refused as well.
    if (value >= least && value <= most)
        return true;
    Log::Warning("config.json: {} is {}, but it must lie from {} to {}; it stays {}", key, value, least, most, kept);
    return false;
}

/// None for a value of the wrong kind, such as 1e308 or forty digits where a whole number belongs, which is named in
/// the log like one out of bounds.
template <class T>
std::optional<T> ReadValue(const Json& value, std::string_view key, T kept) {
    // Caught here, for one value, because a JsonError that got as far as OverwriteFromJson would
    // discard every other setting in the file.
    try {
        return value.As<T>();
    } catch (const JsonError& error) {
        Log::Warning("config.json: {} is not read ({}); it stays {}", key, error.what(), kept);
        return std::nullopt;
    }
}

template <class T>
void ReadBounded(const Json& json, const Bounded<T>& bounds, GameConfiguration& settings) {
    // A reference into `settings`, so a missing key or a refused value leaves what was there
    // before.
    T& field = settings.*bounds.Field;
    if (!json.Has(bounds.Key))
        return;
    if (const auto value = ReadValue(json[bounds.Key], bounds.Key, field);
        value && IsWithin(bounds.Key, *value, bounds.Least, bounds.Most, field))
        field = *value;
}

// Works on its own copy of the settings. If a JsonError escapes halfway, the caller's object has
// not been touched.
GameConfiguration Overwritten(GameConfiguration settings, const Json& json) {
    for (const Bounded<int>& bounds : Integers)
        ReadBounded(json, bounds, settings);
    for (const Bounded<float>& bounds : Fractions)
        ReadBounded(json, bounds, settings);
    // Compared only after both numbers are read, since the file may set just one. A RailsCost of
    // 300 with the default refund of 500 lowers the refund to 300.
    if (settings.RailsRefund > settings.RailsCost) {
        Log::Warning("config.json: RailsRefund is {}, more than the RailsCost of {}; it becomes {}",
                     settings.RailsRefund, settings.RailsCost, settings.RailsCost);
        settings.RailsRefund = settings.RailsCost;
    }

    if (!json.Has("ResourceReward"))
        return settings;
    const auto rewards = json["ResourceReward"].Items();
    if (rewards.size() > settings.ResourceReward.size())
        Log::Warning("config.json: ResourceReward has {} entries, and those after the first {} are ignored",
                     rewards.size(), settings.ResourceReward.size());
    // An entry's position is the number of its ResourceType. A list of three entries changes
    // resources 0 to 2 and leaves the others as they were.
    for (std::size_t i = 0; i < std::min(rewards.size(), settings.ResourceReward.size()); ++i) {
        int& reward = settings.ResourceReward[i];
        const std::string key = fmt::format("ResourceReward[{}]", i);
        if (const auto value = ReadValue(rewards[i], key, reward);
            value && IsWithin(key, *value, 0, MostReward, reward))
            reward = *value;
    }
    return settings;
}

// The base plus a step for each generation and each upgrade. With the default prices, an engine of
// generation 2 and upgrade 1 costs 9000 + 2 * 10000 + 1 * 1000 = 30000.
int ByAge(const EngineParameters& engine, int base, int perGeneration, int perUpgrade) {
    return WrappingAdd(base, WrappingAdd(WrappingMultiply(perGeneration, engine.Generation),
                                         WrappingMultiply(perUpgrade, engine.Upgrade)));
}

}

// The table starts at zero, so a resource added to the enum but to none of these lists pays
// nothing. One listed twice would keep the later amount.
GameConfiguration::RewardTable GameConfiguration::DefaultResourceReward() {
    RewardTable table{};
    const auto pay = [&](int reward, std::initializer_list<ResourceType> resources) {
        for (const ResourceType resource : resources)
            table[std::size_t(resource)] = reward;
    };

    using enum ResourceType;
    pay(0, {Electricity});
    pay(1000, {Workers});
    pay(2000, {NaturalRubber, Coal,    CopperOre, GoldOre, Grain,  IronOre, Oil,    Sand,   Uranium, Logs,   Dynamite,
               Bat,           Pumpkin, Spider,    ColorA,  ColorB, ColorC,  ColorD, ColorE, ColorF,  ColorG, ColorH});
    pay(3000, {Boards,   Bricks,          CopperIngots, Fuel,        Glass,     GoldIngots,   Cattle,
               Polymers, ProcessedRubber, SteelSlabs,   Glue,        Paper,     Chocolate,    ChristmasTree,
               Teddy,    BlackPotion,     BluePotion,   GreenPotion, RedPotion, VioletPotion, YellowPotion});
    pay(4000, {SteelPlates});
    pay(5000, {Furniture, Goods});
    pay(6000, {Jewelry, Appliances, Tools, Wire, Book, Bonds, Money, Candy, Present, Toy});
    pay(7000, {BuildingMaterials, CannedGoods, Engineers});
    pay(8000, {Microchips});
    pay(9000, {Airplanes, Cars, MachineTools});
    pay(10000, {Computers});
    pay(12000, {Rockets});
    return table;
}

// Handles the FileError of reading, as OverwriteFromJson handles the JsonError of parsing, so in
// either case the caller still gets usable settings.
GameConfiguration GameConfiguration::Load(const std::filesystem::path& file) {
    GameConfiguration settings;
    // The file is optional, and the game is playable without it.
    try {
        if (Files::Exists(file))
            settings.OverwriteFromJson(Files::ReadText(file, FileLimit));
    } catch (const FileError& error) {
        Log::Warning("config.json cannot be read, and the defaults are kept: {}", error.what());
    }
    return settings;
}

// Builds on the current values, not on the defaults, so a second call keeps what the first one set
// unless its own text names the same key.
void GameConfiguration::OverwriteFromJson(std::string_view json) {
    try {
        *this = Overwritten(*this, Json::Parse(json));
    } catch (const JsonError& error) {
        // A file that is not JSON at all is ignored whole.
        Log::Warning("config.json cannot be read, and the defaults are kept: {}", error.what());
    }
}

// The check comes before the indexing because a marker of SpecialResourceType, numbered from 67,
// would lie past the end of the table.
int GameConfiguration::GetReward(ResourceType resource) const {
    return IsKnownResource(resource) ? ResourceReward[std::size_t(resource)] : 0;
}

// Clamped after the sum, because each part may be valid alone and the total still exceed the
// limit: a base of 100 and 100 per generation give 200 for generation 1, which becomes 100.
int GameConfiguration::GetMaxVagons(const EngineParameters& engine) const {
    return std::clamp(ByAge(engine, EngineMaxVagonsBase, EngineMaxVagonsPerGeneration, EngineMaxVagonsPerUpgrade), 0,
                      MaxVagons);
}

int GameConfiguration::GetEnginePrice(const EngineParameters& engine) const {
    return ByAge(engine, EnginePriceBase, EnginePricePerGeneration, EnginePricePerUpgrade);
}

// The fraction is dropped: a quarter of 9001 is 2250.25, so the repair costs 2250.
int GameConfiguration::GetRepairPrice(const EngineParameters& engine) const {
    return TruncateToInt(EngineRepairCoefficient * float(GetEnginePrice(engine)));
}

float GameConfiguration::GetEngineSpeed(const EngineParameters& engine) const {
    return engine.Speed;
}

// Falls in a straight line from the template's value with one wagon to EngineAccelerationFullLoad
// of it at capacity. With a capacity of 5 and 3 wagons the load is 2 / 4 = 0.5, and the default
// 0.75 gives a factor of 0.875.
float GameConfiguration::GetEngineAcceleration(const EngineParameters& engine, int vagonsCount) const {
    const int capacity = GetMaxVagons(engine);
    // A capacity of 1 would divide by zero, so it is decided apart: one wagon counts as no load,
    // more as full load. Otherwise the clamp keeps an engine without wagons at 0 and an overlong
    // train at 1.
    const float load = capacity == 1 ? (vagonsCount > 1 ? 1.0f : 0.0f)
                                     : std::clamp((float(vagonsCount) - 1) / (float(capacity) - 1), 0.0f, 1.0f);
    return engine.Acceleration * ((EngineAccelerationFullLoad - 1) * load + 1);
}

// Load weakens the brakes in the same proportion as the acceleration, since one is a multiple of
// the other.
float GameConfiguration::GetEngineDeceleration(const EngineParameters& engine, int vagonsCount) const {
    return GetEngineAcceleration(engine, vagonsCount) * EngineDecelerationMultiplier;
}

}
