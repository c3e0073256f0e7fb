/*
 * Derives the bridge and tunnel masks, the deck heights and the locked approach rails from the
 * level's objects. Linked objects are first reduced to one bounding box per group, whose Low and
 * High corners serve as the ends of a deck; the drawbridges listed in GameCaches follow with ends
 * of their own. Each deck is then walked cell by cell. Masks are merged into what is there, so a
 * full rebuild has to clear them first.
 */
#include "game_state/rules/RailsModelUtils.h"

#include "game_state/GameCaches.h"
#include "game_state/model/BWModel.h"
#include "game_state/rules/RailsUtils.h"
#include "game_state/rules/TerrainModelUtils.h"
#include "game_state/statistics/UserStat.h"
#include "platform/core/Numbers.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace Branwick::inline Shared {

namespace RailsModelUtils {

namespace {

// The box around the cells of a group of linked objects.
struct GroupBounds {
    Vector2I Low;
    Vector2I High;

    void Include(Vector2I cell) {
        Low = {std::min(Low.X, cell.X), std::min(Low.Y, cell.Y)};
        High = {std::max(High.X, cell.X), std::max(High.Y, cell.Y)};
    }
};

std::unordered_map<int, GroupBounds> MeasureGroups(const LevelObjectsModel& objects) {
    std::unordered_map<int, GroupBounds> groups;
    for (const auto& [id, object] : objects.Objects) {
        const Vector2I cell = object.Cell.V();
        // Link 0 means that the object belongs to no group. A new box starts at its first member's
        // cell, since one starting from zeros would stretch to the origin.
        if (const int link = object.LinkedObjectsId.V(); link != 0)
            groups.try_emplace(link, GroupBounds{cell, cell}).first->second.Include(cell);
    }
    return groups;
}

// Only a straight or exactly diagonal line of two cells or more can be walked from one end to the other.
bool IsSpan(Vector2I start, Vector2I end) {
    // Taken in 64 bits, the differences cannot overflow. A line from (2, 2) to (6, 4) fails with 4
    // across and 2 along: steps of (1, 1) would miss its end.
    const std::int64_t across = std::abs(std::int64_t(end.X) - start.X);
    const std::int64_t along = std::abs(std::int64_t(end.Y) - start.Y);
    return start != end && (across == 0 || along == 0 || across == along);
}

// `from` goes to the low-y corners of a vertical rail and to the low-x corners of any other, so
// the ramps face outwards when a deck is laid from the lower coordinate to the higher.
Vector4I Ramp(DirectionMask rail, int from, int to) {
    return rail == VerticalMask ? Vector4I(from, from, to, to) : Vector4I(from, to, from, to);
}

void AddRail(ListModelProperty<DirectionMask>& masks, int index, DirectionMask rail) {
    if (index >= 0)
        masks.SetAt(index, masks[index] | rail);
}

}

void RecalculateBridge(BWModel& model, Vector2I startCell, Vector2I endCell, bool isTunnel) {
    using namespace TerrainModelUtils;
    const TerrainModel& terrain = model.TerrainModel;
    RailsModel& rails = model.RailsModel;

    const Vector2I step = (endCell - startCell).Clamped();
    const DirectionMask rail = RailsUtils::Straight(Direction::FromDelta(step));
    const Vector4I ground = GetSurfaceLevels(terrain, startCell);
    // The whole deck takes its height from the ground at the start cell. With a highest corner of
    // 2, a three-cell bridge runs 2 to 3, 3 to 3 and 3 to 2; a tunnel with a lowest corner of 2
    // goes down to 1 instead.
    const int rim = isTunnel ? LowestCorner(ground) : HighestCorner(ground);
    const int deck = WrappingAdd(rim, isTunnel ? -1 : 1);

    GameCaches::PlacedBridgeOrTunnelStartCellIndices.insert(
        {GetCellIndex(terrain, startCell), GetCellIndex(terrain, endCell)});
    AddRail(rails.Undeletable, GetCellIndex(terrain, startCell - step), rail);
    AddRail(rails.Undeletable, GetCellIndex(terrain, endCell + step), rail);

    // Leaving the terrain ends the walk too, so an end cell outside it cannot keep the loop
    // running.
    for (Vector2I cell = startCell; IsCellValid(terrain, cell); cell += step) {
        const int index = GetCellIndex(terrain, cell);
        AddRail(isTunnel ? rails.Tunnels : rails.Bridges, index, rail);
        if (isTunnel)
            GameCaches::SetNonSmoke(index);
        else if (!rails.Rails[index].IsEmpty())
            UserStat::AwardMultilevelRoad();

        // Nothing observes the levels, so they are written without a change mark.
        auto& levels = (isTunnel ? rails.TunnelSurfaceLevels : rails.BridgeSurfaceLevels).Untracked();
        levels[std::size_t(index)] = Ramp(rail, cell == startCell ? rim : deck, cell == endCell ? rim : deck);
        if (cell == endCell)
            break;
    }
}

void RecalculateBridgesAndTunnels(bool clean, BWModel& model, const ConfigurationHolder& controller) {
    if (clean) {
        // The surface levels may keep old values, because LevelsUnderTrack reads them only where a
        // mask is set.
        for (int index = 0; index < model.RailsModel.Bridges.Count(); ++index) {
            model.RailsModel.Bridges.SetAt(index, DirectionMask::Empty);
            model.RailsModel.Tunnels.SetAt(index, DirectionMask::Empty);
        }
        GameCaches::PlacedBridgeOrTunnelStartCellIndices.clear();
    }

    auto groupsToLay = MeasureGroups(model.LevelObjectsModel);
    for (const auto& [id, object] : model.LevelObjectsModel.Objects) {
        const LevelObjectParameters* parameters = object.GetParameters(controller);
        if (!parameters || !(parameters->IsBridge || parameters->IsTunnel))
            continue;
        // Extracting removes the group, so its first bridge or tunnel object lays the deck and the
        // later members find nothing. Unlinked objects find nothing either, as link 0 is never
        // measured.
        const auto group = groupsToLay.extract(object.LinkedObjectsId.V());
        if (group && IsSpan(group.mapped().Low, group.mapped().High))
            RecalculateBridge(model, group.mapped().Low, group.mapped().High, parameters->IsTunnel);
    }

    for (const auto& [id, ends] : GameCaches::AdvancedBridges)
        if (ends.size() >= 2 && IsSpan(ends[0], ends[1]))
            RecalculateBridge(model, ends[0], ends[1], false);
}

}

}
