#pragma once

#include "platform/core/Math.h"

#include <optional>
#include <string_view>

namespace Branwick {

/// Reads #RGB, #RGBA, #RRGGBB or #RRGGBBAA.
std::optional<Color> ParseHtmlColor(std::string_view text);

}  // namespace Branwick
