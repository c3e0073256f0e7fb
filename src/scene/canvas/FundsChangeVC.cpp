#include "scene/canvas/FundsChangeVC.h"

#include "platform/audio/SoundPlayer.h"
#include "platform/core/Clock.h"
#include "platform/core/Runtime.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"
#include "scene/camera/CameraVC.h"
#include "scene/canvas/GameCanvasVC.h"
#include "scene/canvas/GivesWay.h"
#include "scene/level/Game.h"
#include "scene/money/MoneyUtils.h"
#include "scene/templates/GamePrefabs.h"
#include "utility/animation/Tweener.h"
#include "utility/scene/Pool.h"

namespace Branwick::inline Client {
namespace {

constexpr float Duration = 3;
constexpr float TravelInPixels = 25;
constexpr float ShortestSoundGap = 0.25f;

float lastSoundTime = 0;

/// The popups still floating, each with all that it covers on its way: one that starts among them moves clear of them
/// all, so that sums paid together, such as the fees of objects demolished side by side, are each read.
struct Floating {
    Handle<FundsChangeVC> Popup;
    Rect Way;
};
std::vector<Floating> floating;

const ResetOnShutdown reset{[] {
    lastSoundTime = 0;
    floating.clear();
}};

Rect Union(const Rect& a, const Rect& b) {
    return {glm::min(a.Min, b.Min), glm::max(a.Max, b.Max)};
}

Rect Moved(const Rect& rect, const Vec2& by) {
    return {rect.Min + by, rect.Max + by};
}

/// Where a message card stands whole on the screen, below the bar at its top and above the end of its way down, as
/// near the point as it can.
Vec2 OnTheScreen(Widget& card, Vec2 point) {
    card.ArrangeNow();
    const Vec2 half = card.ScreenRect().Size() / 2.0f;
    const float bar = GameCanvasVC::HudHeight * card.OwnCanvas()->PixelsPerUnit();
    const Vec2 lowest = half + Vec2(0, TravelInPixels);
    const Vec2 highest = Vec2(Screen::Size()) - half - Vec2(0, bar);
    return glm::clamp(point, lowest, glm::max(lowest, highest));
}

}

void FundsChangeVC::Show(const Vec3& position, int amount, bool screenSpace) {
    if (amount == 0)
        return Pool::Destroy(*this);
    ShowMessage(false);
    _parts.Amount->SetText(MoneyUtils::FormatCurrency(amount, true));
    Game::Instance()->StartRoutine(Float(position, screenSpace, amount > 0));

    if (Clock::RealTime() - lastSoundTime > ShortestSoundGap) {
        const SoundPrefabs& sounds = Game::Prefabs().Sound;
        Game::SoundSource().PlayOnce(amount > 0 ? sounds.MoneyAdd : sounds.MoneyReduce);
        lastSoundTime = Clock::RealTime();
    }
}

void FundsChangeVC::Show(const Vec3& position, std::string text, bool screenSpace) {
    ShowMessage(true);
    _parts.Message->SetText(std::move(text));
    Game::Instance()->StartRoutine(Float(position, screenSpace, false));
    Game::SoundSource().PlayOnce(Game::Prefabs().Sound.MoneyNotEnough);
}

// A pooled popup may have shown the other kind before.
void FundsChangeVC::ShowMessage(bool shown) {
    _parts.Amount->Object().SetActive(!shown);
    _parts.MessageCard->SetActive(shown);
    Object().Get<Widget>().Opacity = 1;
}

Routine FundsChangeVC::Float(Vec3 position, bool screenSpace, bool isGain) {
    Object().SetParent(Game::GameCanvasVC().PopupsLayer.Get());
    Widget& widget = Object().Get<Widget>();
    const bool isMessage = _parts.MessageCard->IsActiveSelf();
    Vec2 start(screenSpace ? position : CameraVC::Main().WorldToScreen(position));
    if (isMessage)
        start = OnTheScreen(widget, start);
    Vec2 end = start + Vec2(0, isGain ? TravelInPixels : -TravelInPixels);
    const float shift = TakeWayAmongOthers(widget, start, end);
    start.y += shift;
    end.y += shift;
    const Color color = isGain ? PositiveColor : NegativeColor;
    const auto show = [&](float progress) {
        widget.SetScreenPosition(Lerp(start, end, progress));
        if (isMessage)
            widget.Opacity = 1 - progress;
        else
            _parts.Amount->Tint = Lerp(color, Color::Clear(), progress);
    };
    co_await Tweener(Duration, show, Easing::CubicEaseIn, true);
    LeaveTheOthers();
    Pool::Destroy(*this);
}

// The pool may hand this object out again while those raised after it still float; they must not keep off the new sum,
// which keeps off them.
void FundsChangeVC::LeaveTheOthers() {
    std::erase_if(floating, [this](const Floating& other) { return other.Popup.Get() == this; });
    for (const Floating& other : floating)
        std::erase(other.Popup->Object().Get<GivesWay>().AlsoClearOf, Handle<SceneObject>(Object()));
}

float FundsChangeVC::TakeWayAmongOthers(Widget& widget, const Vec2& start, const Vec2& end) {
    std::erase_if(floating, [this](const Floating& other) { return !other.Popup || other.Popup.Get() == this; });
    widget.SetScreenPosition(start);
    widget.ArrangeNow();
    const std::optional<Rect> face = GivesWay::FootprintOf(Object());
    if (!face)
        return 0;
    const Rect way = Union(*face, Moved(*face, end - start));
    std::vector<Rect> taken;
    for (const Floating& other : floating)
        taken.push_back(other.Way);
    // Up or down, whichever is shorter, but not under the bar at the top of the screen, where it would not be read.
    const float ceiling =
        static_cast<float>(Screen::Height()) - GameCanvasVC::HudHeight * widget.OwnCanvas()->PixelsPerUnit();
    const float shift = GivesWay::ShiftClearOf(way, taken, ceiling).value_or(0);
    // As it floats it gives way to the markers of the buildings, and so do the others: it keeps off those that were
    // there first, whose way that may have changed, and they take no notice of it.
    std::vector<Handle<SceneObject>>& earlier = Object().Get<GivesWay>().AlsoClearOf;
    earlier.clear();
    for (const Floating& other : floating)
        earlier.emplace_back(other.Popup->Object());
    floating.push_back({*this, Moved(way, {0, shift})});
    return shift;
}

}
