/*
 * Converts object templates to and from one line of text with "|" between the values, and decides
 * whether a placed object follows its template or its own settings. Parse and ToString depend on
 * the same order of fields, so a new field belongs at the end of both, read as optional to keep
 * older texts valid.
 */
#include "game_state/parameters/LevelObjectParameters.h"

#include "game_state/model/LevelObjectModel.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"

#include <fmt/format.h>
#include <stdexcept>
#include <vector>

namespace Branwick::inline Shared {

namespace {

// Files written before Internal and NonScaleable existed end here.
constexpr std::size_t RequiredPieces = 12;

// Turns a failed conversion into the exception that Parse promises, quoting the offending piece.
template <class T>
T Checked(std::optional<T> value, std::string_view piece) {
    if (!value)
        throw std::invalid_argument(fmt::format("\"{}\" is not a valid object parameter.", piece));
    return *value;
}

// Case and surrounding blanks do not matter, but other spellings such as "1" or "yes" are refused.
std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

std::string_view BoolText(bool value) {
    return value ? "True" : "False";
}

}

LevelObjectParameters LevelObjectParameters::Parse(std::string_view data) {
    const auto pieces = Split(data, '|');
    if (pieces.size() < RequiredPieces)
        throw std::invalid_argument(
            fmt::format("Object parameters need {} values, not {}.", RequiredPieces, pieces.size()));

    const auto number = [&](std::size_t i) { return Checked(ParseInt(pieces[i]), pieces[i]); };
    // The size is tested first, so a piece absent from an older text reads as false, while one
    // that is present but malformed still throws. With 12 pieces, Internal and NonScaleable are
    // both false.
    const auto flag = [&](std::size_t i) { return i < pieces.size() && Checked(ParseBool(pieces[i]), pieces[i]); };
    return {
        .Width = number(0),
        .Height = number(1),
        .PlacementTolerance = Checked(ParseFloat(pieces[2]), pieces[2]),
        .FreeRotation = flag(3),
        .IsPermanent = flag(4),
        .DoNotBlockDeletion = flag(5),
        .IsImmutable = flag(6),
        .DestroyFee = number(7),
        .IsBridge = flag(8),
        .IsTunnel = flag(9),
        .RailsRestrictedUderSurface = flag(10),
        .Type = LevelObjectType(number(11)),
        .Internal = flag(12),
        .NonScaleable = flag(13),
    };
}

// Writes all 14 pieces, including the two that Parse can do without.
std::string LevelObjectParameters::ToString() const {
    return fmt::format("{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}", Width, Height, FloatToString(PlacementTolerance),
                       BoolText(FreeRotation), BoolText(IsPermanent), BoolText(DoNotBlockDeletion),
                       BoolText(IsImmutable), DestroyFee, BoolText(IsBridge), BoolText(IsTunnel),
                       BoolText(RailsRestrictedUderSurface), int(Type), BoolText(Internal), BoolText(NonScaleable));
}

// CustomSettings switches the three values answered by these methods together; an object cannot
// override just one of them.
bool LevelObjectParameters::IsPermanentChecked(const LevelObjectModel& model) const {
    return model.CustomSettings.V() ? model.IsPermanent.V() : IsPermanent;
}

bool LevelObjectParameters::DoNotBlockDeletionChecked(const LevelObjectModel& model) const {
    return model.CustomSettings.V() ? model.DoNotBlockDeletion.V() : DoNotBlockDeletion;
}

int LevelObjectParameters::DestroyFeeChecked(const LevelObjectModel& model) const {
    return model.CustomSettings.V() ? model.DestroyFee.V() : DestroyFee;
}

}
