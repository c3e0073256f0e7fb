#include "platform/core/BackgroundTask.h"

#include <sys/resource.h>
#include <unistd.h>

namespace Branwick {

/// Linux gives each thread a niceness of its own. A niceness of 10 gets about a tenth of a core that a thread of 0
/// wants too.
void GiveWayToTheFrame() {
    constexpr int Niceness = 10;
    ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), Niceness);
}

}
