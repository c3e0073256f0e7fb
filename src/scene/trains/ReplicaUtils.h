// Effects that replicas show.
#pragma once

#include "platform/core/Math.h"

namespace Branwick::inline Client::ReplicaUtils {

void ShowExplosion(const Vec3& position);

}
