/*
 * Keeps a group of selectable items for each selection mode and moves one highlight among those of
 * the active mode. Items may be registered for any mode at any time. Beginning a mode clears old
 * highlights, picks a starting item in most cases and pauses the game; ending it deselects and
 * resumes. In between, Step moves the highlight and Act passes a button press to the highlighted
 * item. Selecting or acting may change the lists, so the code works on copies of items and lists.
 */
#include "track_input/gamepad/GamepadSelection.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <vector>

#include "game_state/actions/ChangeGameStatusAction.h"
#include "game_state/model/BWModel.h"
#include "platform/core/Runtime.h"
#include "scene/level/Game.h"
#include "scene/rails/ArrowObject.h"
#include "simulation/BWClient.h"

namespace Branwick::inline Client {
namespace {

using SelectionMode = GamepadSelection::SelectionMode;

/// How closely an item has to lie in the stick's direction: 60 degrees at full tilt.
constexpr float LeastAlignment = 0.5f;
constexpr float SamePlace = 0.00001f;

/// Watches a component, or shares a plain object. A copy keeps the latter alive while it clears its own list.
struct Item {
    // Target may dangle once Life has expired, so the item has to be tested as a bool before it is
    // used.
    ISelectableWithGamepad* Target = nullptr;
    Lifetime Life;
    std::shared_ptr<ISelectableWithGamepad> Owned;

    explicit operator bool() const { return !Life.expired(); }
    ISelectableWithGamepad* operator->() const { return Target; }
    bool Is(const ISelectableWithGamepad* other) const { return *this && Target == other; }
};

// Last is kept apart from Items and can outlive its entry there, as after ClearSelectables. It is
// what lets a mode resume where it was left.
struct Group {
    std::vector<Item> Items;
    Item Last;
};

std::map<SelectionMode, Group> groups;
SelectionMode activeMode = SelectionMode::None;

const ResetOnShutdown reset{GamepadSelection::ForgetSelectables};
// An arrow that is already selected when offered becomes the item that the junction mode starts
// from.
const Subscription arrowOffered = ArrowObject::Offered.Subscribe([](ArrowObject& arrow) {
    GamepadSelection::RegisterSelectable(SelectionMode::Junctions, arrow, arrow.Selected());
});
const Subscription arrowWithdrawn = ArrowObject::Withdrawn.Subscribe(
    [](ArrowObject& arrow) { GamepadSelection::UnregisterSelectable(SelectionMode::Junctions, arrow); });

/// A copy, since selecting an item may change the list.
std::vector<Item> ItemsOf(SelectionMode mode) {
    std::vector<Item>& items = groups[mode].Items;
    // Expired components are swept out here, on reading, since nothing else removes those that
    // were never unregistered.
    std::erase_if(items, [](const Item& item) { return !item; });
    return items;
}

Item Find(SelectionMode mode, const ISelectableWithGamepad* selectable) {
    const std::vector<Item>& items = groups[mode].Items;
    // An expired entry never matches, even if a new object has come to occupy the same address. A
    // null selectable finds nothing and yields an empty item.
    const auto found = std::ranges::find_if(items, [&](const Item& item) { return item.Is(selectable); });
    return found == items.end() ? Item() : *found;
}

void Register(SelectionMode mode, const Item& item, bool setSelected) {
    // Registering twice adds no second entry, but can still make the item the last selected.
    if (!Find(mode, item.Target))
        groups[mode].Items.push_back(item);
    if (setSelected)
        groups[mode].Last = item;
}

/// Of the active mode's active items, the first with the lowest score. One without a score is passed over.
Item Best(const std::function<std::optional<float>(const Item&)>& scoreOf) {
    Item best;
    float lowest = std::numeric_limits<float>::infinity();
    for (const Item& item : ItemsOf(activeMode)) {
        const std::optional<float> score = item->Active() ? scoreOf(item) : std::nullopt;
        // The strict comparison lets the earlier item win a tie. If nothing scores, the result is
        // an empty item.
        if (score && *score < lowest) {
            lowest = *score;
            best = item;
        }
    }
    return best;
}

void Highlight(const Item& item) {
    // Last is set before the call, so whatever SetSelected changes in the groups stands. An empty
    // item clears Last.
    groups[activeMode].Last = item;
    if (item)
        item->SetSelected(true);
}

// The mean is only a point to search from. For items at 0, 10 and 50 along a line it is 20, and
// the item at 10 is highlighted.
void HighlightMiddle() {
    Vec2 sum{0};
    float count = 0;
    for (const Item& item : ItemsOf(activeMode)) {
        if (item->Active()) {
            sum += item->Position();
            ++count;
        }
    }
    if (count > 0)
        GamepadSelection::PickSelectableClosestToPoint(sum / count);
}

// Taken by value, so a shared item stays alive through the call even if its group lets go of it.
void Deselect(Item item) {
    if (item)
        item->SetSelected(false);
}

void SetPaused(bool paused) {
    // Nothing is sent when the game is already in the wanted state.
    if (Game::Model().GeneralModel.IsPaused.V() != paused)
        Game::ActionSender().SendAction(ChangeGameStatusAction{.IsPaused = paused});
}

}

SelectionMode GamepadSelection::Mode() {
    return activeMode;
}

void GamepadSelection::RegisterSelectable(SelectionMode mode, ISelectableWithGamepad& selectable, bool setSelected) {
    // The reference cast throws for a selectable that is not Tracked, so only tracked objects may
    // be registered this way. The group does not own them.
    Register(mode, {&selectable, dynamic_cast<Tracked&>(selectable).Life(), nullptr}, setSelected);
}

void GamepadSelection::RegisterSelectable(SelectionMode mode, std::shared_ptr<ISelectableWithGamepad> selectable,
                                          bool setSelected) {
    // The group shares ownership here, so the item lives at least until it is cleared or
    // unregistered.
    Register(mode, {selectable.get(), selectable, selectable}, setSelected);
}

void GamepadSelection::UnregisterSelectable(SelectionMode mode, const ISelectableWithGamepad& selectable) {
    Group& group = groups[mode];
    // Addresses are compared without asking whether the object is alive, so the entry goes even if
    // it has expired.
    std::erase_if(group.Items, [&](const Item& item) { return item.Target == &selectable; });
    if (group.Last.Target == &selectable)
        group.Last = {};
}

void GamepadSelection::ClearSelectables(SelectionMode mode) {
    groups[mode].Items.clear();
}

ISelectableWithGamepad* GamepadSelection::LastSelected(SelectionMode mode) {
    const Item& last = groups[mode].Last;
    return last ? last.Target : nullptr;
}

void GamepadSelection::SetLastSelected(SelectionMode mode, const ISelectableWithGamepad* selectable) {
    // The old item loses its highlight, but the new one is only remembered and not selected. Null,
    // or an item not in the list, leaves nothing remembered.
    Deselect(groups[mode].Last);
    groups[mode].Last = Find(mode, selectable);
}

void GamepadSelection::SetSelected(SelectionMode mode,
                                   const std::function<bool(const ISelectableWithGamepad&)>& predicate) {
    for (const Item& item : ItemsOf(mode)) {
        item->SetSelected(predicate(*item.Target));
        // The item is asked instead of the predicate, since some kinds never report themselves
        // selected. If several do, the last in the list is remembered; if none does, the old one
        // stays.
        if (item->Selected())
            groups[mode].Last = item;
    }
}

void GamepadSelection::PickSelectableClosestToPoint(const Vec2& point) {
    Highlight(Best([&](const Item& item) {
        const Vec2 way = item->Position() - point;
        // Squared distances rank the items in the same order and need no square root.
        return glm::dot(way, way);
    }));
}

void GamepadSelection::Step(const Vec2& stick) {
    const Item current = groups[activeMode].Last;
    if (!current)
        return;

    const Vec2 origin = current->Position();
    const Item next = Best([&](const Item& item) -> std::optional<float> {
        const Vec2 way = item->Position() - origin;
        const float distance = glm::length(way);
        // An item in the same place, the current one included, gets 0 and is ruled out, which also
        // avoids a division by zero. As the stick's length scales the result, a tilt of half or
        // less never moves the highlight.
        const float alignment = distance > SamePlace ? glm::dot(stick, way / distance) : 0;
        if (alignment <= LeastAlignment)
            return std::nullopt;
        // An item at the edge of the cone counts as twice as far away.
        return distance * (3 - 2 * alignment);
    });
    if (next) {
        Deselect(current);
        Highlight(next);
    }
}

void GamepadSelection::Act(bool alternative) {
    // The copy keeps a shared item alive while its action rebuilds the list it came from.
    if (const Item current = groups[activeMode].Last; current && current->Active())
        current->OnGamepadAction(alternative);
}

void GamepadSelection::BeginSelectionMode(SelectionMode mode) {
    // The old mode is ended first, while activeMode still names it, because its items are
    // deselected through that. This also resumes the game, and Hold below pauses it again.
    if (activeMode != SelectionMode::None)
        EndSelectionMode();
    activeMode = mode;
    std::ranges::for_each(ItemsOf(mode), Deselect);
    // Selecting a point of the path would extend the stroke.
    if (mode != SelectionMode::RailPathPoint) {
        if (const Item last = groups[mode].Last)
            Highlight(last);
        else
            HighlightMiddle();
    }
    Hold();
}

void GamepadSelection::EndSelectionMode() {
    std::ranges::for_each(ItemsOf(activeMode), Deselect);
    // Last needs its own call, as its entry may already have been cleared from the list while it
    // was still highlighted.
    Deselect(groups[activeMode].Last);
    Resume();
    if (activeMode == SelectionMode::Junctions)
        ArrowObject::LastChangedCell = ArrowObject::NoCell;
    activeMode = SelectionMode::None;
}

void GamepadSelection::Hold() {
    SetPaused(true);
}

void GamepadSelection::Resume() {
    SetPaused(false);
}

void GamepadSelection::ForgetSelectables() {
    // Items are dropped without being deselected, and no action is sent to the game.
    groups.clear();
    activeMode = SelectionMode::None;
}

}
