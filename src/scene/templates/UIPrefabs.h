// The interface's share of the registry: icons by name, and the templates of markers and panels, which the interface
// fills in when the registry is created.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "scene/templates/Templates.h"
#include "utility/text/EnumNames.h"

namespace Branwick::inline Client {

BRANWICK_ENUM(GamepadModel, XBox, PlayStation, Nintendo, N_A)
// clang-format off
BRANWICK_ENUM(GamepadButton,
    DPad, DPadL, DPadR, DPadU, DPadD, LStick, RStick, L1, L2, L3, R1, R2, R3, A, B, X, Y, Menu, View)
// clang-format on

struct TintedIcon {
    std::string Name;
    Color Tint;
};

struct UIPrefabs {
    UIPrefabs();

    /// None for a model without glyphs.
    static std::optional<std::string> GetGamepadButton(GamepadModel model, GamepadButton button);

    /// By ResourceType, continued by SpecialResourceType.
    std::vector<std::string> ResourceIcons;
    /// By ChallengeType.
    std::vector<TintedIcon> ChallengeIconsLight;
    std::vector<TintedIcon> ChallengeIconsDark;

    TemplateRef ProductionVC;
    TemplateRef ColorStationVC;
    TemplateRef CityVC;
    TemplateRef DrawbridgeVC;
    TemplateRef ProductionRequiredResourceVC;
    TemplateRef TrainVC;
    TemplateRef DepotTrainVC;
    TemplateRef FundsChangeVC;
    TemplateRef MessageBoxVC;
    TemplateRef ActivityIconVC;
};

}
