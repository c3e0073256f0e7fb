/*
 * Formats times and challenge figures as text and looks up challenge icons.
 */
#include "interface/Captions.h"

#include <algorithm>
#include <array>

#include "platform/core/Numbers.h"
#include "scene/level/Game.h"
#include "scene/money/MoneyUtils.h"
#include "scene/templates/GamePrefabs.h"
#include "simulation/challenges/ChallengesUpdater.h"

namespace Branwick::inline UI {
namespace {

constexpr std::array MoneyChallenges{ChallengeType::DestroyObjectsAtLeastForXDollars,
                                     ChallengeType::DoNotDestroyObjectsMoreThanXDollars,
                                     ChallengeType::EarnAtLeastXDollars, ChallengeType::SpentAtLeastXDollars};

}

std::string FormatTime(int seconds) {
    // Minutes are not split into hours: 3725 seconds give "62:05".
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

TextArguments ChallengeArguments(ChallengeType type, int argument, int progress) {
    // A challenge that starts out achieved is a limit, and its progress is what remains: a limit
    // of 10 with progress 7 shows 3 used up.
    const int amount = ChallengesUpdater::InitiallyAchieved(type) ? WrappingSubtract(argument, progress) : progress;
    if (std::ranges::count(MoneyChallenges, type) > 0)
        return {MoneyUtils::FormatCurrency(argument, false), MoneyUtils::FormatCurrency(amount, false)};
    return {argument, amount};
}

Sprite ChallengeIcon(ChallengeType type) {
    const auto& icons = Game::Prefabs().UI.ChallengeIconsLight;
    const auto index = static_cast<size_t>(type);
    // The cast to an unsigned type turns a negative value into a huge index, so one comparison
    // rejects values on both sides of the range.
    return index < icons.size() ? Sprite(icons[index].Name) : Sprite();
}

}
