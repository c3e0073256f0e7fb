// Sets an entry of the colour trains' timetable.
#pragma once

#include "game_state/model/ColorTrainsModel.h"

namespace Branwick::inline Shared {

struct SetBuildScheduleAction {
    int Index = 0;
    BuildScheduleItem Item;
};

}
