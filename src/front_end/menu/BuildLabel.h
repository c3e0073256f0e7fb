// The small print of the main menu, from the manifest that the build writes.
#pragma once

#include "platform/ui/Label.h"

namespace Branwick::inline Menu::BuildLabel {

/// Without a readable manifest the label keeps its text.
void Fill(Label& label);

}
