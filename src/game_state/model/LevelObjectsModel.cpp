/*
 * Merges the three dictionaries by id: shared records are updated in place, missing ones removed,
 * new ones adopted.
 */
#include "game_state/model/LevelObjectsModel.h"

#include "game_state/model/Merge.h"

namespace Branwick::inline Shared {

LevelObjectsModel::LevelObjectsModel() = default;

void LevelObjectsModel::Set(LevelObjectsModel& other) {
    SetDictionary(Objects, other.Objects);
    SetDictionary(Productions, other.Productions);
    SetDictionary(Cities, other.Cities);
}

}
