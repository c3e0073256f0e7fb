// What is stored of the garage: which engines have been announced, and the chosen model of each generation. An engine's
// index is 4 × generation + model.
#pragma once

#include <array>
#include <string>

namespace Branwick::inline Menu::GarageRecords {

inline constexpr int Epochs = 6;
inline constexpr int Variants = 4;
inline constexpr int EngineCount = Epochs * Variants;

using EngineFlags = std::array<bool, EngineCount>;

struct Achieved {
    EngineFlags Trains{true};
    /// It was stored in the older form of three models a generation. The choices have been converted already, so it
    /// must be stored again.
    bool MustBeSaved = false;
};

Achieved GetAchievedTrains();
void SetAchievedTrains(const EngineFlags& achieved);
std::string ChoiceKey(int epoch);

/// Converts the older form, and resets a choice that is not of its generation.
void Repair();

}
