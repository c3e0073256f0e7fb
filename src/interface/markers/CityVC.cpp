/*
 * Draws what a city wants as a stack of bubbles that fan out and fold back on a click. UpdateUI
 * fills the bubbles from the model and keeps the first quest, which the tooltip and the click
 * event then use. Each click swaps the running animation for a new one, and SetSpread, through
 * which the bubbles move, records how far they stand apart.
 */
#include "interface/markers/CityVC.h"

#include "interface/markers/ResourceIcons.h"
#include "interface/tooltips/Tooltip.h"
#include "scene/canvas/Localized.h"
#include "scene/level/Game.h"
#include "scene/level/LevelLoader.h"
#include "scene/objects/LevelObject.h"
#include "utility/animation/Tweener.h"

namespace Branwick::inline UI {
namespace {

constexpr Vec2 FanStep{60, 75};
constexpr float FanOutTime = 0.25f;
constexpr float CollapseTime = 0.5f;

}

void CityVC::OnEnable() {
    Object().SetParent(Game::GameCanvasVC().ProductionsLayer.Get());
    _localeChanged = Localized::LocaleChanged.Subscribe([this] { UpdateTooltip(); });
    _isExpanded = false;
    SetSpread(0);
    HideArrow();
}

void CityVC::SetLevelObject(LevelObject& levelObject) {
    _levelObject = levelObject;
    _cityId = levelObject.RuntimeId;
}

void CityVC::SetWarningVisible(bool visible) {
    // A city without quests has its first bubble hidden, and then the warning stays off too.
    _parts.OutsideOfSafeAreaWarning->SetActive(visible && _parts.Quests[0].Background->Object().IsActiveSelf());
}

void CityVC::UpdateUI(const CityModel& city) {
    const auto& quests = city.Quests.Value();
    for (size_t i = 0; i < _parts.Quests.size(); ++i) {
        const QuestBubble& bubble = _parts.Quests[i];
        bubble.Background->Object().SetActive(i < quests.size());
        if (i < quests.size()) {
            bubble.Icon->Picture = ResourceIcon(quests[i].ResourceType);
            bubble.Count->SetText(std::to_string(quests[i].Count));
        }
    }
    if (!quests.empty()) {
        _quest = quests.front();
        UpdateTooltip();
    }
}

void CityVC::UpdateTooltip() {
    _parts.Tooltip->SetParams({ResourceName(_quest.ResourceType)});
}

void CityVC::OnClick() {
    if (LevelLoader::IsEditing())
        SelectInEditor(*_levelObject);
    _isExpanded = !_isExpanded;
    // Two fans at once would both write the spread, so the old one ends first.
    StopRoutines();
    StartRoutine(Fan(_isExpanded));
    ClickHandler.Raise(_cityId, _quest.ResourceType);
}

Routine CityVC::Fan(bool out) {
    // Folding starts from the spread reached so far: from 0.6, half way through, it gives 0.3.
    const auto spread = [this, out, from = _spread](float t) { SetSpread(out ? t : from * (1 - t)); };
    co_await Tweener(out ? FanOutTime : CollapseTime, spread, out ? Easing::CubicEaseOut : Easing::CubicEaseIn, true);
}

void CityVC::SetSpread(float spread) {
    _spread = spread;
    for (int i = 0; i < BubbleCount; ++i) {
        const QuestBubble& bubble = _parts.Quests[i];
        // Fully spread, bubble 2 stands (120, 150) from its place in the stack, while bubble 0
        // does not move.
        bubble.Background->Position = bubble.InitialPosition + FanStep * (float(i) * spread);
        if (bubble.HiddenCount)
            bubble.HiddenCount->Opacity = spread;
    }
}

}
