#include "scene/settings/Hotkey.h"

#include "platform/core/Runtime.h"

namespace Branwick::inline Client {
namespace {

bool suspended = false;
const ResetOnShutdown reset{[] { suspended = false; }};

}

bool Hotkey::Suspend() {
    return suspended;
}

void Hotkey::SetSuspend(bool suspend) {
    suspended = suspend;
    SuspendChanged.Raise(suspend);
}

}
