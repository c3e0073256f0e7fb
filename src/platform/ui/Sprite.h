// A picture for a widget: an icon by its name below assets/icons ("ui/Close"), or a part of a texture. Cheap to copy.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Math.h"

namespace Branwick {

class Texture;

struct Sprite {
    Sprite() = default;
    Sprite(std::string icon) : Icon(std::move(icon)) {}
    Sprite(const char* icon) : Icon(icon) {}
    Sprite(std::shared_ptr<Texture> picture, const Rect& uv = {{0, 0}, {1, 1}}) : Picture(std::move(picture)), Uv(uv) {}

    explicit operator bool() const { return Picture || !Icon.empty(); }
    bool operator==(const Sprite&) const = default;

    std::string Icon;
    std::shared_ptr<Texture> Picture;
    Rect Uv;
};

}
