#include "game_state/parameters/GameConfiguration.h"

#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/io/Files.h"
#include "platform/io/Json.h"

#include <algorithm>

namespace Branwick::inline Shared {

namespace {

GameConfiguration Overwritten(GameConfiguration settings, const Json& json) {
    const auto read = [&](std::string_view key, auto& field) { field = json.Get(key, field); };
    // Each wagon is a car in the model and in the scene, so a count out of bounds is refused rather than obeyed.
    const auto readCount = [&](std::string_view key, int& field) {
        const int count = json.Get(key, field);
        if (count >= 0 && count <= GameConfiguration::MaxVagons)
            field = count;
        else
            Log::Warning("config.json: {} is {}, but wagons are counted from 0 to {}; it stays {}", key, count,
                         GameConfiguration::MaxVagons, field);
    };
    read("RailsCost", settings.RailsCost);
    read("RailsRefund", settings.RailsRefund);
    readCount("EngineMaxVagonsBase", settings.EngineMaxVagonsBase);
    readCount("EngineMaxVagonsPerGeneration", settings.EngineMaxVagonsPerGeneration);
    readCount("EngineMaxVagonsPerUpgrade", settings.EngineMaxVagonsPerUpgrade);
    read("EnginePriceBase", settings.EnginePriceBase);
    read("EnginePricePerGeneration", settings.EnginePricePerGeneration);
    read("EnginePricePerUpgrade", settings.EnginePricePerUpgrade);
    read("EngineRepairCoefficient", settings.EngineRepairCoefficient);
    read("EngineSpeedFullLoad", settings.EngineSpeedFullLoad);
    read("EngineAccelerationFullLoad", settings.EngineAccelerationFullLoad);
    read("EngineDecelerationMultiplier", settings.EngineDecelerationMultiplier);

    const auto rewards = json.GetList<int>("ResourceReward");
    if (rewards.size() > settings.ResourceReward.size())
        Log::Warning("config.json: ResourceReward has {} entries, and those after the first {} are ignored",
                     rewards.size(), settings.ResourceReward.size());
    std::copy_n(rewards.begin(), std::min(rewards.size(), settings.ResourceReward.size()),
                settings.ResourceReward.begin());
    return settings;
}

int ByAge(const EngineParameters& engine, int base, int perGeneration, int perUpgrade) {
    return WrappingAdd(base, WrappingAdd(WrappingMultiply(perGeneration, engine.Generation),
                                         WrappingMultiply(perUpgrade, engine.Upgrade)));
}

}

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

GameConfiguration GameConfiguration::Load(const std::filesystem::path& file) {
    GameConfiguration settings;
    try {
        if (Files::Exists(file))
            settings.OverwriteFromJson(Files::ReadText(file));
    } catch (const FileError&) {
        // The file is optional, and the game is playable without it.
    }
    return settings;
}

void GameConfiguration::OverwriteFromJson(std::string_view json) {
    try {
        *this = Overwritten(*this, Json::Parse(json));
    } catch (const JsonError&) {
        // A file with a mistake in it is ignored whole.
    }
}

int GameConfiguration::GetReward(ResourceType resource) const {
    return IsKnownResource(resource) ? ResourceReward[std::size_t(resource)] : 0;
}

int GameConfiguration::GetMaxVagons(const EngineParameters& engine) const {
    return std::clamp(ByAge(engine, EngineMaxVagonsBase, EngineMaxVagonsPerGeneration, EngineMaxVagonsPerUpgrade), 0,
                      MaxVagons);
}

int GameConfiguration::GetEnginePrice(const EngineParameters& engine) const {
    return ByAge(engine, EnginePriceBase, EnginePricePerGeneration, EnginePricePerUpgrade);
}

int GameConfiguration::GetRepairPrice(const EngineParameters& engine) const {
    return TruncateToInt(EngineRepairCoefficient * float(GetEnginePrice(engine)));
}

float GameConfiguration::GetEngineSpeed(const EngineParameters& engine) const {
    return engine.Speed;
}

float GameConfiguration::GetEngineAcceleration(const EngineParameters& engine, int vagonsCount) const {
    const int capacity = GetMaxVagons(engine);
    const float load = capacity == 1 ? (vagonsCount > 1 ? 1.0f : 0.0f)
                                     : std::clamp((float(vagonsCount) - 1) / (float(capacity) - 1), 0.0f, 1.0f);
    return engine.Acceleration * ((EngineAccelerationFullLoad - 1) * load + 1);
}

float GameConfiguration::GetEngineDeceleration(const EngineParameters& engine, int vagonsCount) const {
    return GetEngineAcceleration(engine, vagonsCount) * EngineDecelerationMultiplier;
}

}
