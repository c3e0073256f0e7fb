// The pieces of layout that several screens of the front end share.
#pragma once

#include <array>

#include "platform/ui/Layout.h"

namespace Branwick::inline Menu {

/// A campaign as the menus offer it.
struct CampaignEntry {
    /// As in its seasons' bundles.
    const char* Name;
    const char* WidgetName;
    const char* CaptionKey;
    const char* Icon;
    Color Tint;
};

inline constexpr std::array Campaigns{
    CampaignEntry{"", "MainPack", "Main pack", "seasons/s1", Theme::Accent},
    CampaignEntry{"dlc1", "Expansion", "Expansion #1 Colour trains", "seasons/dlc1s1", Color::Hex(0xd05688)},
    CampaignEntry{"pack1", "Pack1", "Community levels #1", "seasons/pack1s1", Color::Hex(0x3f86bd)},
    CampaignEntry{"pack2", "Pack2", "Community levels #2", "seasons/pack2s1", Color::Hex(0xcc6422)},
    CampaignEntry{"pack3", "Pack3", "Community levels #3", "seasons/pack3s1", Color::Hex(0x2a9474)},
};

/// A card with the privacy policy. The caller adds its buttons.
Layout PolicyCard(const Layout& parent);

}
