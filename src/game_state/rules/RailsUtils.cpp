/*
 * Tells which sets of directions are track, splits a pair into its two rails, and chooses what a
 * cell becomes when track is led through it. Validity means exact membership in fixed tables;
 * splitting and merging both form candidate masks and keep what the tables admit.
 */
#include "game_state/rules/RailsUtils.h"

#include "game_state/rules/RailsModelUtils.h"

#include <algorithm>

namespace Branwick::inline Shared {

namespace RailsUtils {

namespace {

constexpr std::array Pairs{
    Direction_N_SE_S,  Direction_N_SE_SW,    Direction_N_SE_W,  Direction_N_SE_NW, Direction_N_S_SW,  Direction_N_NE_S,
    Direction_N_S_NW,  Direction_N_E_SW,     Direction_N_NE_SW, Direction_E_W_NW,  Direction_E_SW_NW, Direction_E_S_NW,
    Direction_E_SE_NW, Direction_E_SW_W,     Direction_NE_E_W,  Direction_E_SE_W,  Direction_NE_E_SW, Direction_NE_S_NW,
    Direction_NE_S_W,  Direction_NE_S_SW,    Direction_SE_S_NW, Direction_NE_SE_W, Direction_NE_SW_W, Direction_SE_W_NW,
    Direction_N_E_S_W, Direction_NE_SE_SW_NW};

template <std::size_t Count>
int IndexIn(const std::array<DirectionMask, Count>& masks, DirectionMask mask) {
    const auto found = std::ranges::find(masks, mask);
    return found == masks.end() ? -1 : int(found - masks.begin());
}

}

int GetRailIndex(DirectionMask mask) {
    return IndexIn(SingleRails, mask);
}

bool IsValidRail(DirectionMask mask) {
    return GetRailIndex(mask) >= 0;
}

bool IsValidPair(DirectionMask mask) {
    return IndexIn(Pairs, mask) >= 0;
}

bool IsValidTrack(DirectionMask mask) {
    return IsValidRail(mask) || IsValidPair(mask);
}

// The order in which FirstDirection yields the ends decides which rail becomes RailsA. Stored
// switch states rely on that order, so changing it would flip switches.
RailPair SplitMask(DirectionMask mask) {
    std::array<Direction, 4> ends;
    for (Direction& end : ends) {
        end = mask.FirstDirection();
        mask = mask.Without(end);
    }

    // Unions with a missing end have one direction only, and so are no rail.
    RailPair pair;
    for (std::size_t i = 0; i < ends.size(); ++i)
        for (std::size_t j = i + 1; j < ends.size(); ++j)
            if (const DirectionMask rail = ends[i] | ends[j]; IsValidRail(rail))
                (pair.RailsA.IsEmpty() ? pair.RailsA : pair.RailsB) = rail;
    return pair;
}

DirectionMask MergedRails(const TerrainModel& terrain, const RailsModel& rails, Vector2I cell, Direction required) {
    const DirectionMask old = RailsModelUtils::GetRails(terrain, rails, cell);
    const DirectionMask straight = Straight(required);

    if (!IsValidPair(old)) {
        // A deck is not in the Rails list, but RecalculateBridge locks the track at its
        // approaches, which keeps those ends from counting as loose.
        const auto isLoose = [&](Direction end) {
            return !RailsModelUtils::GetUndeletable(terrain, rails, cell).Contains(end) &&
                   !RailsModelUtils::GetRails(terrain, rails, cell + end.Delta()).Contains(end.Negative());
        };
        const Direction first = old.FirstDirection();
        const Direction second = old.Without(first).FirstDirection();
        // With old N-S, a loose S end and SE required, N is kept and the cell becomes N-SE. An
        // empty cell passes through here unchanged, since `required` alone is no rail.
        if (isLoose(second) && IsValidRail(first | required))
            return first | required;
        if (isLoose(first) && IsValidRail(second | required))
            return second | required;
    }

    // If both ends of N-S are connected, SE makes the switch N-SE-S, while E makes no valid switch
    // and gives the crossing N-E-S-W. Old N-SE with E required fits neither way and is replaced by
    // E-W.
    if (IsValidTrack(old | required))
        return old | required;
    return IsValidTrack(old | straight) ? old | straight : straight;
}

}

}
