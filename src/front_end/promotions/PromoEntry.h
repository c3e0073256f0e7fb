// One promotion, as its server describes it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Texture.h"

namespace Branwick::inline Menu {

struct PromoEntry {
    std::string Id, Img, Url;
    /// Seconds since 1970. An end of 0 never comes.
    std::uint32_t Exp = 0, Start = 0;
    bool Countdown = false;
    std::uint64_t Level = 0;
    TextureRef Picture;

    /// Every entry of the server's answer, live or not; none when it is no document or has no list. Throws JsonError.
    static std::optional<std::vector<PromoEntry>> ReadList(std::string_view answer);

    bool IsLiveAt(std::uint32_t time) const { return Start < time && (Exp == 0 || time < Exp); }
};

}
