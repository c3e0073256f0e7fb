/*
 * Turns amounts into text and requests for popups, and sends real changes of funds to the
 * simulation as actions. The formatters share GroupedMagnitude, which leaves the sign to them,
 * except for the short form in thousands. The popup functions only raise events, with a position
 * that is either a screen point or a world point, and the flag passed along must match it.
 */
#include "scene/money/MoneyUtils.h"

#include <fmt/format.h>

#include "game_state/actions/ChangeFundsAction.h"
#include "game_state/model/BWModel.h"
#include "game_state/rules/LevelObjectModelUtils.h"
#include "platform/input/Pointer.h"
#include "scene/level/Game.h"
#include "simulation/BWController.h"

namespace Branwick::inline Client {
namespace MoneyUtils {
namespace {

constexpr std::string_view GroupSeparator = "\u00A0";
constexpr int Thousand = 1000;
constexpr int TenThousand = 10'000;

std::string GroupedMagnitude(int value) {
    // Widened first, since the magnitude of the smallest int does not fit an int.
    std::string digits = std::to_string(std::abs(std::int64_t{value}));
    // Works from the right, so an insertion never shifts the places still to come, however many
    // bytes the separator takes. 1234567 has 7 digits: separators go in at 4 and then at 1, giving
    // 1 234 567.
    for (auto place = std::ssize(digits) - 3; place > 0; place -= 3)
        digits.insert(place, GroupSeparator);
    return digits;
}

// A screen point, so callers pass screenSpace as true with it.
Vec3 AtPointer() {
    return {Pointer::LastPosition(), 0};
}

// Empty when the model has no such object or the object yields no parameters.
std::optional<Vec3> PositionOf(const std::string& levelObjectId) {
    const LevelObjectModel* object = Game::Model().LevelObjectsModel.Objects.Find(levelObjectId);
    const LevelObjectParameters* parameters = object ? object->GetParameters(Game::Controller()) : nullptr;
    if (!parameters)
        return std::nullopt;
    return LevelObjectModelUtils::GetPosition(Game::Model().TerrainModel, *parameters, object->Cell.V(),
                                              object->Rotation.V(), object->Offset.V());
}

}

std::string Format(int value) {
    return (value < 0 ? "-" : "") + GroupedMagnitude(value);
}

// The minus comes from Format, and 0 gets no sign.
std::string FormatSigned(int value) {
    return (value > 0 ? "+" : "") + Format(value);
}

std::string FormatCurrency(int value, bool isSigned) {
    // The sign stands before the currency mark, not between it and the digits.
    return fmt::format("{}￥{}", value < 0 ? "-" : isSigned ? "+" : "", GroupedMagnitude(value));
}

std::string FormatCurrencyK(int value, bool) {
    const int unit = value >= TenThousand ? TenThousand : Thousand;
    const std::string_view name = unit == TenThousand ? "万" : "千";
    // Whole multiples need no decimal: 30000 becomes 3万 and 0 becomes 0千.
    if (value % unit == 0)
        return fmt::format("{}{}", value / unit, name);

    // Adding half a unit rounds to the nearest tenth: for 12500 it is (125000 + 5000) / 10000 =
    // 13, shown as 1.3万. The sum is done in 64 bits because ten times a large int would overflow.
    // A small loss such as -40 rounds to 0 tenths, and then drops its minus.
    const std::int64_t tenths = (std::abs(std::int64_t{value}) * 10 + unit / 2) / unit;
    return fmt::format("{}{}.{}{}", value < 0 && tenths > 0 ? "-" : "", tenths / 10, tenths % 10, name);
}

void ChangeFunds(int value, Vec3 position, bool screenSpace, bool onlyVisual) {
    if (value != 0)
        AmountPopupRequested.Raise(value, position, screenSpace);
    // An amount of 0 shows no popup but is still sent.
    if (!onlyVisual)
        Game::ActionSender().SendAction(ChangeFundsAction{.FundsDelta = value});
}

void ChangeFunds(int value) {
    ChangeFunds(value, AtPointer(), true, false);
}

void NotEnoughMoney(Vec3 position, bool screenSpace) {
    MessagePopupRequested.Raise("NotEnoughFunds", position, screenSpace);
}

void NotEnoughMoneyAtPointer() {
    NotEnoughMoney(AtPointer(), true);
}

void NoFreeLocomotives(Vec3 position, bool screenSpace) {
    MessagePopupRequested.Raise("NoLocomotives", position, screenSpace);
}

void ShowFundsChangeAboveLevelObject(int value, const std::string& levelObjectId) {
    if (const std::optional<Vec3> position = PositionOf(levelObjectId))
        ChangeFunds(value, *position, false, true);
}

void ShowNotEnoughMoneyAboveLevelObject(const std::string& levelObjectId) {
    if (const std::optional<Vec3> position = PositionOf(levelObjectId))
        NotEnoughMoney(*position, false);
}

}
}
