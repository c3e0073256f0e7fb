// Levels for tests.
#pragma once

#include <string>
#include <string_view>

#include "scene/level/GameRunParameters.h"

namespace Branwick {

/// Written as docs/levels.md describes.
LevelBytes LevelFromSource(std::string_view source, const std::string& name = "Test");

/// assets/levels/sample.level, as the build packed it.
LevelBytes SampleLevel();

}
