/*
 * Show fills the panel and starts a routine that waits, places it and makes it visible; Hide
 * switches it off. The panel is shared, so a new Show first stops the routine of the previous one,
 * which could otherwise reveal the panel too early.
 */
#include "interface/tooltips/TooltipVC.h"

#include "scene/settings/Hotkey.h"
#include "scene/settings/InputManager.h"

namespace Branwick::inline UI {
namespace {

constexpr float Delay = 1;
/// Of the panel's height.
constexpr float MarginShare = 0.1f;

}

void TooltipVC::Show(Widget& target, std::string key, TextArguments arguments, const Hotkey* hotkey, bool instant) {
    _delay.Stop();
    _target = target;
    _localized->SetKey(std::move(key), std::move(arguments));
    _hotkey->Object().SetActive(hotkey != nullptr);
    if (hotkey)
        _hotkey->SetText(std::string(KeyName(InputManager::GetKeyCode(hotkey->Name, hotkey->Default, false))));
    Object().SetActive(true);
    _delay = StartRoutine(Appear(instant));
}

void TooltipVC::Hide(const Widget* target, bool force) {
    if (force || _target == target)
        Object().SetActive(false);
}

Routine TooltipVC::Appear(bool instant) {
    Widget& panel = Object().Get<Widget>();
    // The panel is active but transparent during the wait, so it isn't seen before it has been
    // placed.
    panel.Opacity = 0;
    if (!instant)
        co_await RealSeconds(Delay);
    // The target may have gone during the wait, leaving nothing to hang below.
    if (!_target)
        co_return;
    PlaceBelow(*_target);
    panel.Opacity = 1;
    if (instant)
        co_return;
    co_await Until([] { return Pointer::WentDown(); });
    Hide(_target.Get(), false);
}

void TooltipVC::PlaceBelow(const Widget& target) {
    Widget& panel = Object().Get<Widget>();
    // The text has just changed, so the layout must be brought up to date before the panel's size
    // is read below.
    panel.ArrangeNow();
    const Vec2 foot{target.ScreenRect().Center().x, target.ScreenRect().Min.y};
    panel.SetScreenPosition(foot);

    const Rect own = panel.ScreenRect(), room = Object().Parent()->Get<Widget>().ScreenRect();
    const float margin = MarginShare * own.Height();
    // Screen y grows upwards. For a panel 40 high the margin is 4; if its left edge is at -30 and
    // the parent begins at 0, shift.x is 0 + 30 + 4 = 34, which puts the edge at 4.
    Vec2 shift{0, own.Min.y < room.Min.y ? room.Min.y - own.Min.y + margin : -margin};
    if (own.Min.x < room.Min.x)
        shift.x += room.Min.x - own.Min.x + margin;
    if (own.Max.x > room.Max.x)
        shift.x += room.Max.x - own.Max.x - margin;
    panel.SetScreenPosition(foot + shift);
}

}
