// The economy and the engine formulas, the same for every level. The field names are the keys of "config.json".
#pragma once

#include "game_state/parameters/EngineParameters.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <string_view>

namespace Branwick::inline Shared {

struct GameConfiguration {
    using RewardTable = std::array<int, ResourceTypeCount>;

    /// No engine pulls more wagons than this, whatever the file says: far more than any level has track for.
    static constexpr int MaxVagons = 100;

    int RailsCost = 1000;   // per changed cell
    int RailsRefund = 500;  // per demolished cell
    int EngineMaxVagonsBase = 1;
    int EngineMaxVagonsPerGeneration = 1;
    int EngineMaxVagonsPerUpgrade = 0;
    int EnginePriceBase = 9000;
    int EnginePricePerGeneration = 10000;
    int EnginePricePerUpgrade = 1000;
    float EngineRepairCoefficient = 0.25f;
    float EngineSpeedFullLoad = 0.8f;  // part of the file's format; no formula reads it
    float EngineAccelerationFullLoad = 0.75f;
    float EngineDecelerationMultiplier = 2;
    RewardTable ResourceReward = DefaultResourceReward();  // per delivered wagon; read it through GetReward

    static RewardTable DefaultResourceReward();

    // The settings take a few kilobytes; a file of hundreds of megabytes would be read as gigabytes of numbers.
    static constexpr std::size_t FileLimit = 1U << 20;

    // The defaults, overridden by whatever the file holds. A missing or malformed file changes nothing, nor does one
    // larger than FileLimit.
    static GameConfiguration Load(const std::filesystem::path& file = "config.json");
    void OverwriteFromJson(std::string_view json);

    // 0 for a number that is no resource.
    int GetReward(ResourceType resource) const;

    // From 0 to MaxVagons.
    int GetMaxVagons(const EngineParameters& engine) const;
    int GetEnginePrice(const EngineParameters& engine) const;
    int GetRepairPrice(const EngineParameters& engine) const;
    float GetEngineSpeed(const EngineParameters& engine) const;
    float GetEngineAcceleration(const EngineParameters& engine, int vagonsCount) const;
    float GetEngineDeceleration(const EngineParameters& engine, int vagonsCount) const;
};

}
