// The one place where money becomes text, and where the interface charges or pays it.
#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/core/Math.h"

namespace Branwick::inline Client {
namespace MoneyUtils {

/// The game canvas floats these at the position, which is a screen point when the flag is set and else a world point.
/// They are raised only when there is something to show: never for an amount of 0.
inline Event<int, Vec3, bool> AmountPopupRequested;
/// The message is a translation key.
inline Event<const std::string&, Vec3, bool> MessagePopupRequested;

/// Groups of three digits, joined by no-break spaces.
std::string Format(int value);
std::string FormatSigned(int value);
/// Such as "-￥1 500"; isSigned also gives a gain, or 0, its plus.
std::string FormatCurrency(int value, bool isSigned);
/// In thousands (千) or ten-thousands (万), with one decimal at most.
std::string FormatCurrencyK(int value, bool isSigned = false);

/// Shows the amount and then, unless onlyVisual, sends it to the simulation. A charge is negative.
void ChangeFunds(int value, Vec3 position, bool screenSpace, bool onlyVisual);
/// At the pointer.
void ChangeFunds(int value);

void NotEnoughMoney(Vec3 position, bool screenSpace);
void NotEnoughMoneyAtPointer();
void NoFreeLocomotives(Vec3 position, bool screenSpace);

/// These show nothing when the object is not there, and charge nothing.
void ShowFundsChangeAboveLevelObject(int value, const std::string& levelObjectId);
void ShowNotEnoughMoneyAboveLevelObject(const std::string& levelObjectId);

}
}
