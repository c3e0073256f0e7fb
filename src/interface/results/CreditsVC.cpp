/*
 * Lays out the lines in alternating header and name styles, keeps them rising every frame, and
 * after ten seconds fades the canvas in over ten more.
 */
#include "interface/results/CreditsVC.h"

#include "interface/results/VictoryScreenVC.h"
#include "platform/core/Clock.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Pointer.h"
#include "utility/animation/Tweener.h"
#include "utility/scene/Pool.h"

namespace Branwick::inline UI {
namespace {

constexpr float DelaySeconds = 10;
constexpr float FadeSeconds = 10;
constexpr float UnitsPerSecond = 200;

}

Routine CreditsVC::Roll() {
    for (int i = 0; i < LinesCount; i += 2) {
        AddLine(*_parts.HeaderPrefab, i);
        AddLine(*_parts.NamePrefab, i + 1);
    }
    co_await Seconds(DelaySeconds);
    co_await Tweener(FadeSeconds, [&](float progress) { _parts.Canvas->Opacity = progress; });
}

void CreditsVC::AddLine(const ObjectTemplate& prefab, int number) const {
    Localized& line = Pool::Instantiate<Localized>(prefab);
    line.Object().SetParent(&_parts.CreditsTransform->Object());
    line.SetKey(fmt::format("Credits{}", number));
}

void CreditsVC::OnUpdate() {
    // The rise begins at once and does not wait for the fade: when the fade starts, at ten
    // seconds, the lines have already moved 2000 units.
    _parts.CreditsTransform->Position.y += Clock::Delta() * UnitsPerSecond;
    if (_leaving || !(Pointer::IsHeld(MouseButton::Left) || Keyboard::IsHeld(KeyCode::Escape)))
        return;
    // The key or button may stay held for many frames, and the flag keeps DoQuit to a single call.
    _leaving = true;
    VictoryScreenVC::DoQuit(0);
}

}
