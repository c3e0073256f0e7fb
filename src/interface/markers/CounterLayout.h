// The round face with a count bubble, which the counters and the markers are made of.
#pragma once

#include "interface/markers/AbstractProductionCounterVC.h"
#include "platform/ui/Layout.h"

namespace Branwick::inline UI::CounterLayout {

/// Makes the widget a disc with a shadow.
Layout Disc(const Layout& widget, float size, const Color& color = Theme::Card);
/// A small round-ended row with a white child "Text".
Layout Bubble(const Layout& parent, std::string name, float height, const Color& color = Theme::Ink);
/// Starts the bubble hidden and the gauge empty.
AbstractProductionCounterVC::CounterParts Face(const Layout& icon, const Layout& bubble, const Layout& filler);

}
