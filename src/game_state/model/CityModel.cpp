/*
 * Copies a city's run state, replacing the quest list whole instead of merging it by entry.
 */
#include "game_state/model/CityModel.h"

namespace Branwick::inline Shared {

CityModel::CityModel() = default;

void CityModel::Set(const CityModel& other) {
    Funds.Set(other.Funds);
    Quests.SetValue(other.Quests.Value());
}

}
