// A sum of money, or why it cannot be paid, that floats and fades. It returns to the pool by itself.
#pragma once

#include <string>

#include "platform/ui/Label.h"

namespace Branwick::inline Client {

class FundsChangeVC final : public Component {
public:
    FundsChangeVC(Label& text, const Color& positive, const Color& negative)
        : PositiveColor(positive), NegativeColor(negative), _text(text) {}

    /// The position is a point on the screen or in the world.
    void Show(const Vec3& position, int amount, bool screenSpace);
    void Show(const Vec3& position, std::string text, bool screenSpace);

    Color PositiveColor, NegativeColor;

private:
    Routine Float(Vec3 position, bool screenSpace, bool isGain);

    Handle<Label> _text;
};

}
