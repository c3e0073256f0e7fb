#pragma once

#include "localisation/Locale.h"

#include <string_view>

namespace Branwick {

/// The language's file from assets/texts, as the build put it into the program (see Embed.cmake).
std::string_view EmbeddedTextFile(Locale::Locales language);

}
