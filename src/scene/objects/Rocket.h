// Marks the object that the camera follows in the finale.
#pragma once

#include "platform/core/Component.h"

namespace Branwick::inline Client {

class Rocket final : public Component {};

}
