/*
 * Shows one pooled speech bubble at a time through static methods, and places it anew each frame
 * so that it follows its target.
 */
#include "interface/tutorial/hints/MessageBoxVC.h"

#include "interface/tutorial/hints/TutorialVC.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/core/Scenes.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Widget.h"
#include "scene/canvas/GameCanvasVC.h"
#include "scene/level/Game.h"
#include "scene/templates/GamePrefabs.h"
#include "utility/scene/Pool.h"

namespace Branwick::inline UI {
namespace {

// A widget already has a place on the screen, while anything else is projected through the game's
// camera.
Vec2 ScreenPointOf(const SceneObject& target) {
    if (const Widget* widget = target.Find<Widget>())
        return glm::round(widget->ScreenPosition());
    return Vec2(Game::Camera().WorldToScreen(target.Position()));
}

}

void MessageBoxVC::Show(SceneObject* target, Vec2 pos, const std::string& localizationKey,
                        const TextArguments& arguments) {
    Game::SoundSource().PlayOnce(Game::Prefabs().Sound.Popup);
    MessageBoxVC& bubble = Pool::Instantiate<MessageBoxVC>(*Game::Prefabs().UI.MessageBoxVC);
    _instance = bubble;
    bubble.Object().SetParent(Game::GameCanvasVC().PopupsLayer.Get());
    bubble._pos = pos;
    bubble._targetTransform = target;
    for (const auto& label : bubble._parts.Labels)
        label->SetKey(localizationKey, arguments);
    // Placed at once, without waiting for the next late update.
    bubble.Place();
    _isVisible = true;
    // Show always hides the skip button, so a caller that wants it must ask after this.
    ShowButtons(false);
}

void MessageBoxVC::Close() {
    Game::SoundSource().PlayOnce(Game::Prefabs().Sound.Click);
    Pool::Release(_instance);
    _isVisible = false;
}

void MessageBoxVC::ShowButtons(bool show) {
    if (_instance)
        _instance->_parts.Buttons->SetActive(show);
}

void MessageBoxVC::OnSkipButtonClick() {
    if (TutorialVC* hints = Scenes::Find<TutorialVC>())
        hints->Stop();
    Close();
}

void MessageBoxVC::Place() {
    const Vec2 point = _targetTransform ? ScreenPointOf(*_targetTransform) : (_pos + 0.5f) * Screen::Size();
    const Vec2 half = glm::floor(Screen::Size() / 2.f);
    // On a screen of 1920 by 1080, a target at (300, 800) gives 1 + 2 = 3, UpperLeft. The sums
    // rely on the order of Placement.
    const int placement = _targetTransform ? (point.x < half.x ? 1 : 0) + (point.y > half.y ? 2 : 0) : NoTarget;
    Object().Get<Widget>().SetScreenPosition(point);

    for (int i = 0; i < PlacementCount; ++i)
        _parts.Panels[i]->SetActive(i == placement);
    // Runs every frame, so the button is moved only when the panel has changed.
    if (SceneObject* panel = _parts.Panels[placement].Get(); _parts.Buttons->Parent() != panel)
        _parts.Buttons->SetParent(panel);
}

}
