/*
 * Turns resource numbers into sprites and localised names. Ordinary resources and special signs
 * share one icon table, and IsKnownResource is asked before the plain index, so an unknown number
 * gives an empty sprite or name.
 */
#include "interface/markers/ResourceIcons.h"

#include <fmt/format.h>

#include "scene/canvas/Localized.h"
#include "scene/level/Game.h"
#include "scene/templates/GamePrefabs.h"

namespace Branwick::inline UI {

Sprite ResourceIcon(ResourceType resource) {
    return IsKnownResource(resource) ? Game::Prefabs().UI.ResourceIcons[int(resource)] : Sprite();
}

Sprite ResourceIcon(SpecialResourceType sign) {
    return Game::Prefabs().UI.ResourceIcons.at(int(sign));
}

Sprite PowerIcon(bool powered) {
    return powered ? ResourceIcon(ResourceType::Electricity) : ResourceIcon(SpecialResourceType::NoElectricity);
}

std::string ResourceName(ResourceType resource) {
    // The key is the enum's name with Res added, such as ElectricityRes.
    return IsKnownResource(resource) ? Localized::Localize(fmt::format("{}Res", EnumName(resource))) : std::string();
}

}
