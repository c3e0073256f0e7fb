/*
 * Prices a demolition and sends it to the simulation. Both steps read the live model, so fees have
 * to be added while the members of a linked group are still in it.
 */
#include "track_input/demolition/DemolitionFees.h"

#include <algorithm>

#include "game_state/actions/DeleteLevelObjectAction.h"
#include "game_state/model/BWModel.h"
#include "platform/core/Numbers.h"
#include "scene/level/Game.h"
#include "simulation/BWController.h"

namespace Branwick::inline Client {
namespace {

/// Fees come from level files, and a sum that wrapped round would be affordable.
int SaturatingAdd(int a, int b) {
    // A double holds the sum of two 32-bit ints exactly, so the addition itself cannot overflow
    // before the conversion.
    return TruncateToInt(static_cast<double>(a) + b);
}

int OwnFee(const LevelObjectModel& object) {
    const LevelObjectParameters* parameters = object.GetParameters(Game::Controller());
    return parameters ? parameters->DestroyFeeChecked(object) : 0;
}

}

// An unlinked object is charged on every call, so the caller must not add it twice. For a linked
// group of three with fees of 100, 200 and 50, the first member added returns 350 and the other
// two return 0.
int DemolitionFees::Add(const LevelObjectModel& object) {
    const int link = object.LinkedObjectsId.V();
    int fee = 0;
    if (link <= 0) {
        fee = OwnFee(object);
    } else if (_countedGroups.insert(link).second) {
        for (const auto& [id, member] : Game::Model().LevelObjectsModel.Objects)
            if (member.LinkedObjectsId.V() == link)
                fee = SaturatingAdd(fee, OwnFee(member));
    }
    _total = SaturatingAdd(_total, fee);
    return fee;
}

bool IsRemovable(const LevelObjectModel& object) {
    const LevelObjectParameters* parameters = object.GetParameters(Game::Controller());
    return parameters && !parameters->IsPermanentChecked(object);
}

void DeleteLevelObjects(std::span<LevelObjectModel* const> objects) {
    std::vector<std::string> ids;
    // The ids are copied before anything is sent, since a deletion that takes a whole group with
    // it can leave later pointers in the span dangling.
    for (const LevelObjectModel* object : objects)
        ids.push_back(object->Id.V());
    for (const std::string& id : ids)
        if (Game::Model().LevelObjectsModel.Objects.ContainsKey(id))
            Game::ActionSender().SendAction(DeleteLevelObjectAction{.RuntimeId = id, .ReduceFunds = true});
}

}
