/*
 * Builds the privacy card as a title above three wells, each with an icon and a text that grows.
 */
#include "front_end/FrontEndLayout.h"

#include "front_end/FrontEndTexts.h"

namespace Branwick::inline Menu {

Layout PolicyCard(const Layout& parent) {
    const Layout card = parent.Card("Policy").Width(620).Pad(28).Gap(14);
    card.Title("Title", FrontEndTexts::PolicyTitle);
    // Naming std::pair once settles the list's type, so the other entries can be plain braces.
    for (const auto& [icon, text] : {std::pair{"ui/Save", FrontEndTexts::PolicyStored},
                                     {"ui/EyeOff", FrontEndTexts::PolicyNotCollected},
                                     {"ui/Cloud", FrontEndTexts::PolicySent}}) {
        const Layout point = card.Well("Point").Gap(14);
        point.Icon("Icon", icon).Tint(Theme::Accent);
        point.Text("Text", text).Grow();
    }
    return card;
}

}
