#include "scene/canvas/FundsChangeVC.h"

#include "platform/audio/SoundPlayer.h"
#include "platform/core/Clock.h"
#include "platform/core/Runtime.h"
#include "scene/camera/CameraVC.h"
#include "scene/canvas/GameCanvasVC.h"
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
const ResetOnShutdown reset{[] { lastSoundTime = 0; }};

}

void FundsChangeVC::Show(const Vec3& position, int amount, bool screenSpace) {
    if (amount == 0)
        return Pool::Destroy(*this);
    _text->SetText(MoneyUtils::FormatCurrency(amount, true));
    Game::Instance()->StartRoutine(Float(position, screenSpace, amount > 0));

    if (Clock::RealTime() - lastSoundTime > ShortestSoundGap) {
        const SoundPrefabs& sounds = Game::Prefabs().Sound;
        Game::SoundSource().PlayOnce(amount > 0 ? sounds.MoneyAdd : sounds.MoneyReduce);
        lastSoundTime = Clock::RealTime();
    }
}

void FundsChangeVC::Show(const Vec3& position, std::string text, bool screenSpace) {
    _text->SetText(std::move(text));
    Game::Instance()->StartRoutine(Float(position, screenSpace, false));
    Game::SoundSource().PlayOnce(Game::Prefabs().Sound.MoneyNotEnough);
}

Routine FundsChangeVC::Float(Vec3 position, bool screenSpace, bool isGain) {
    Object().SetParent(Game::GameCanvasVC().PopupsLayer.Get());
    const Vec2 start(screenSpace ? position : CameraVC::Main().WorldToScreen(position));
    const Vec2 end = start + Vec2(0, isGain ? TravelInPixels : -TravelInPixels);
    const Color color = isGain ? PositiveColor : NegativeColor;
    const auto show = [&](float progress) {
        Object().Get<Widget>().SetScreenPosition(Lerp(start, end, progress));
        _text->Tint = Lerp(color, Color::Clear(), progress);
    };
    co_await Tweener(Duration, show, Easing::CubicEaseIn, true);
    Pool::Destroy(*this);
}

}
