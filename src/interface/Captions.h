// How times and challenges are shown, alike on the HUD and on the result screens.
#pragma once

#include <string>

#include "game_state/model/GeneralEnums.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/text/TextFormat.h"

namespace Branwick::inline UI {

/// Minutes and seconds, such as "2:05".
std::string FormatTime(int seconds);

/// For the text whose key is the type's name: the target, and the progress or, of a limit, how much is used up.
TextArguments ChallengeArguments(ChallengeType type, int argument, int progress);

/// A white icon; none for a number that is no type of challenge.
Sprite ChallengeIcon(ChallengeType type);

}
