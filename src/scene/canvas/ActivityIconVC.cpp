/*
 * Pins a badge over a level object, waits in level time until the warning is due, then blinks and
 * goes back to the pool. Activate runs that whole course, while OnUpdate keeps the badge over its
 * target as long as it is active.
 */
#include "scene/canvas/ActivityIconVC.h"

#include "game_state/model/BWModel.h"
#include "platform/ui/Theme.h"
#include "scene/canvas/GameCanvasVC.h"
#include "scene/level/Game.h"
#include "utility/animation/Tweener.h"
#include "utility/scene/Pool.h"

namespace Branwick::inline Client {
namespace {

constexpr int Blinks = 10;
constexpr float FadeTime = 0.5f;
// Each blink is a fade out and a fade in: 10 * 2 * 0.5 = 10 seconds.
constexpr float WarningTime = Blinks * 2 * FadeTime;

}

Routine ActivityIconVC::Activate(float time, Sprite sprite, Handle<SceneObject> levelObject) {
    // The interface's own icons are white, and would vanish on the badge.
    _image->Tint = sprite.Icon.starts_with("ui/") ? Theme::Bad : Color::White();
    _image->Picture = sprite;
    _target = levelObject;
    _active = true;
    // A badge from the pool was left transparent by its last fade.
    Object().Get<Widget>().Opacity = 1;
    Object().SetParent(Game::GameCanvasVC().ProductionsLayer.Get());
    OnUpdate();

    // With a time of 30 the blinking starts after 20; with less than 10 the deadline has already
    // passed.
    const float deadline = Game::Model().GeneralModel.LevelTime() + time - WarningTime;
    co_await While([&] { return Game::Model().GeneralModel.LevelTime() < deadline; });
    ActivitySoCloseHandler.Raise();
    for (int blink = 0; blink < Blinks; ++blink) {
        co_await Fade(1, 0);
        co_await Fade(0, 1);
    }
    co_await Fade(1, 0);
    Pool::Destroy(*this);
}

Routine ActivityIconVC::Fade(float from, float to) {
    co_await Tweener(FadeTime, [&](float progress) { Object().Get<Widget>().Opacity = Lerp(from, to, progress); });
}

void ActivityIconVC::OnUpdate() {
    if (_active && _target)
        GameCanvasVC::PinToWorld(Object(), _target->Position());
}

}
