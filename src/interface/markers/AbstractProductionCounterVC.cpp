/*
 * Shows a stock as a number in a bubble that grows in and shrinks away, with a colour and a gauge
 * for how full it is. SetValue drives it: it reports the number, animates the bubble if its
 * visibility must change, and refreshes the gauge, which SetMaxValue refreshes too.
 */
#include "interface/markers/AbstractProductionCounterVC.h"

#include "interface/markers/ResourceIcons.h"
#include "scene/level/Game.h"
#include "utility/animation/Tweener.h"

namespace Branwick::inline UI {
namespace {

constexpr float BubbleTime = 0.5f;

}

void AbstractProductionCounterVC::SetResourceType(Shared::ResourceType resource) {
    // The optional starts empty, so the first resource set is always shown, even the default one.
    if (std::exchange(_resourceType, resource) == resource)
        return;
    ShowIcon(ResourceIcon(resource));
    ApplyValueAgain();
}

void AbstractProductionCounterVC::SetValue(int value) {
    if (std::exchange(_value, value) == value)
        return;
    ResorcesChangeHandler.Raise(ResourceType(), value);

    const bool show = (value != 0 || AlwaysShowValueLabel()) && !HideValueLabel();
    // A shrinking bubble is still active, so while an animation runs the active state cannot tell
    // where it will end.
    if (show != _counter.Counter->Object().IsActiveSelf() || _animation.IsRunning())
        AnimateBubble(show);
    // A bubble on its way out keeps its last number.
    if (show)
        _counter.CountText->SetText(ShowOnlyStoreCapatity() ? "-" : std::to_string(value));
    ShowFill();
}

void AbstractProductionCounterVC::SetMaxValue(int capacity) {
    if (std::exchange(_maxValue, capacity) != capacity)
        ShowFill();
}

void AbstractProductionCounterVC::SetFullfilled(bool fulfilled) {
    _fulfilled = fulfilled;
    _counter.Counter->Tint = fulfilled ? _counter.CounterFilled : _counter.CounterNormal;
}

void AbstractProductionCounterVC::ApplyValueAgain() {
    // Puts -1 in place of the value, so that SetValue sees 7 as new and redraws it. If none was
    // ever set, -1 meets -1 and nothing happens.
    SetValue(std::exchange(_value, -1));
}

void AbstractProductionCounterVC::HideBubble() {
    // Left running, the animation would set the active state again at its end.
    _animation.Stop();
    _counter.Counter->Object().SetActive(false);
}

void AbstractProductionCounterVC::ShowFill() {
    SetFullfilled(_value >= _maxValue);
    if (_counter.Filler)
        _counter.Filler->FillAmount = InverseLerp(0, float(_maxValue), float(_value));
}

// The level runs it, so that it also finishes while the counter is hidden. It keeps real time: a level waits paused at
// its start with its stock already to be shown, and a bubble caught by a pause would stay half grown.
void AbstractProductionCounterVC::AnimateBubble(bool show) {
    _animation.Stop();
    _animation = Branwick::StartRoutine(*Game::Instance(), ScaleBubble(_counter.Counter->Object(), show));
}

Routine AbstractProductionCounterVC::ScaleBubble(Handle<SceneObject> bubble, bool show) {
    const auto scale = [&bubble, show](float t) {
        if (bubble)
            bubble->SetLocalScale(show ? t : 1 - t);
    };
    // Sets the starting scale before the bubble is activated, so that a growing one does not flash
    // at full size.
    scale(0);
    bubble->SetActive(true);
    co_await Tweener(BubbleTime, scale, Easing::CubicEaseOut, true);
    // The bubble may have been destroyed during the wait.
    if (bubble)
        bubble->SetActive(show);
}

}
