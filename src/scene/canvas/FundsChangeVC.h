// A sum of money, or why it cannot be paid, that floats and fades. It returns to the pool by itself.
#pragma once

#include <string>

#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"

namespace Branwick::inline Client {

class FundsChangeVC final : public Component {
public:
    /// A sum is bare coloured text over the world. A message is a light card of its own, which reads on any ground: it
    /// tells why a gesture did nothing, and has to be read.
    struct Parts {
        Handle<Label> Amount;
        Handle<SceneObject> MessageCard;
        Handle<Label> Message;
    };

    FundsChangeVC(Parts parts, const Color& positive, const Color& negative)
        : PositiveColor(positive), NegativeColor(negative), _parts(std::move(parts)) {}

    /// The position is a point on the screen or in the world.
    void Show(const Vec3& position, int amount, bool screenSpace);
    void Show(const Vec3& position, std::string text, bool screenSpace);

    Color PositiveColor, NegativeColor;

private:
    void ShowMessage(bool shown);
    Routine Float(Vec3 position, bool screenSpace, bool isGain);
    /// How far up, in pixels, the popup has to move from its way between the two points, which are on the screen, to
    /// cover none of the others that are floating; negative is down.
    float TakeWayAmongOthers(Widget& widget, const Vec2& start, const Vec2& end);
    void LeaveTheOthers();

    Parts _parts;
};

}
