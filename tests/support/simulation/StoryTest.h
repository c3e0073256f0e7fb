// The base of tests that tell a short story in a level of their own. TestLevel.h shows how one reads.
#pragma once

#include "support/RuntimeTest.h"
#include "support/game_state/Printers.h"
#include "support/simulation/TestLevel.h"

namespace Branwick {

class StoryTest : public RuntimeTest, public TestLevel {};

}
