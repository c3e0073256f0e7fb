/*
 * Builds icon names out of the member names of enums, so renaming an enum member changes the icon
 * that is asked for.
 */
#include "scene/templates/UIPrefabs.h"

#include <fmt/format.h>

#include "game_state/model/GeneralEnums.h"

namespace Branwick::inline Client {
namespace {

constexpr Color DarkGlyph = Color::Hex(0x2b3442);

template <class Enum>
void AddIconNames(std::vector<std::string>& names, std::string_view group) {
    for (const EnumMember& member : EnumMembers<Enum>())
        names.push_back(fmt::format("{}/{}", group, member.Name));
}

}

UIPrefabs::UIPrefabs() {
    AddIconNames<ResourceType>(ResourceIcons, "resources");
    // AddIconNames appends, so these two calls must keep their order: the first special resource
    // lands right after the last ordinary one.
    AddIconNames<SpecialResourceType>(ResourceIcons, "resources");

    std::vector<std::string> challenges;
    AddIconNames<ChallengeType>(challenges, "challenges");
    for (const std::string& name : challenges) {
        ChallengeIconsLight.push_back({name, Color::White()});
        ChallengeIconsDark.push_back({name, DarkGlyph});
    }
}

std::optional<std::string> UIPrefabs::GetGamepadButton(GamepadModel model, GamepadButton button) {
    if (model == GamepadModel::N_A)
        return std::nullopt;
    // L1 gives "gamepad/L1" for each model that has glyphs.
    return fmt::format("gamepad/{}", EnumName(button));
}

}
