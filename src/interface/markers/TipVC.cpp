/*
 * Fades a tip in, holds it and fades it out, a second each, then switches the object off.
 */
#include "interface/markers/TipVC.h"

#include "platform/ui/Widget.h"
#include "utility/animation/Tweener.h"

namespace Branwick::inline UI {
namespace {

constexpr float FadeDuration = 1;

}

void TipVC::Show(std::string text) {
    // An earlier tip's routine would otherwise go on and switch the object off under the new text.
    StopRoutines();
    Object().SetActive(true);
    _explainText->SetText(std::move(text));
    StartRoutine(Explain());
}

Routine TipVC::Explain() {
    co_await FadeTo(1);
    co_await RealSeconds(FadeDuration);
    co_await FadeTo(0);
    Object().SetActive(false);
}

Routine TipVC::FadeTo(float opacity) {
    float& current = Object().Get<Widget>().Opacity;
    // The fade starts from the current opacity, so a tip that replaces another in mid-fade does
    // not jump.
    const auto fade = [&current, from = current, opacity](float t) { current = Lerp(from, opacity, t); };
    co_await Tweener(FadeDuration, fade, Easing::Linear, true);
}

}
