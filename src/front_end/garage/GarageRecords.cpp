/*
 * Keeps the garage's state in PersistentData: the flags as one text of ones and zeros between
 * semicolons, the choices as one number for each generation. Reading flags of the older length
 * also rewrites the choices, so the caller must store the result when MustBeSaved is set, or the
 * next reading shifts the choices again.
 */
#include "front_end/garage/GarageRecords.h"

#include <algorithm>
#include <vector>

#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "scene/persistence/PersistentData.h"

namespace Branwick::inline Menu::GarageRecords {
namespace {

constexpr std::string_view AchievedKey = "AchievedTrains";
constexpr int OldVariants = 3;

Achieved ConvertOldForm(const std::vector<bool>& old) {
    Achieved achieved{.MustBeSaved = true};
    for (int epoch = 0; epoch < Epochs; ++epoch) {
        std::copy_n(old.begin() + OldVariants * epoch, OldVariants, achieved.Trains.begin() + Variants * epoch);
        const int choice = PersistentData::GetInt(ChoiceKey(epoch), OldVariants * epoch);
        // An old index 3 × epoch + model becomes 4 × epoch + model by adding epoch: in generation
        // 2, 7 turns into 9, still model 1.
        PersistentData::SetInt(ChoiceKey(epoch), WrappingAdd(choice, epoch));
    }
    return achieved;
}

}

std::string ChoiceKey(int epoch) {
    return "EnginePrefab" + std::to_string(epoch);
}

Achieved GetAchievedTrains() {
    std::vector<bool> stored;
    for (const std::string& part : Split(PersistentData::GetString(AchievedKey, ""), ';')) {
        const std::optional<int> value = ParseInt(part);
        if (!value)
            return {};
        stored.push_back(*value != 0);
    }
    if (stored.size() == Epochs * OldVariants)
        return ConvertOldForm(stored);

    Achieved achieved;
    // A shorter list gains false flags and a longer one is cut, so the copy stays within the
    // array.
    stored.resize(EngineCount);
    std::copy(stored.begin(), stored.end(), achieved.Trains.begin());
    return achieved;
}

void SetAchievedTrains(const EngineFlags& achieved) {
    std::string text;
    for (const bool flag : achieved)
        text += flag ? "1;" : "0;";
    text.pop_back();
    PersistentData::SetString(AchievedKey, text);
}

void Repair() {
    // Must precede the range check: in generation 5 an old choice of 15 becomes 20, but
    // unconverted it would lie below 20 and be reset.
    if (const Achieved achieved = GetAchievedTrains(); achieved.MustBeSaved)
        SetAchievedTrains(achieved.Trains);
    for (int epoch = 0; epoch < Epochs; ++epoch) {
        const int first = Variants * epoch;
        const int choice = PersistentData::GetInt(ChoiceKey(epoch), first);
        if (choice < first || choice >= first + Variants)
            PersistentData::SetInt(ChoiceKey(epoch), first);
    }
}

}
