// Calls the next colour train early.
#pragma once

namespace Branwick::inline Shared {

struct ScheduleTrainAction {};

}
