/*
 * Collects marked objects from the level, sets their trigger flags and splits the parameter text
 * into integers.
 */
#include "simulation/mechanics/SpecialObjects.h"

#include "game_state/model/BWModel.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"

namespace Branwick::inline Server {

namespace SpecialObjects {

std::map<int, Group> ByMark(BWModel& model) {
    auto& objects = model.LevelObjectsModel.Objects;
    std::map<int, Group> groups;
    // Unmarked objects are grouped too, under whatever value their id holds, so callers must pick
    // the marks they want.
    for (const auto& [id, object] : objects)
        groups[object.SpecialObjectId.V()].push_back(objects.Share(id));
    return groups;
}

void SetTriggered(const Group& group, bool triggered) {
    for (const auto& object : group)
        object->SpecialObjectTriggered.SetV(triggered);
}

std::optional<std::vector<int>> ParseParameters(const BWModel& model) {
    std::vector<int> numbers;
    // "3;5" gives 3 and 5, whereas "3;x" gives nothing, not even the 3.
    for (const std::string& piece : Split(model.GeneralModel.SpecialMechanicParameters.V(), ';')) {
        const std::optional<int> number = ParseInt(piece);
        if (!number)
            return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

}

}
