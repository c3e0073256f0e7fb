/*
 * Works out the button's look anew in each update from the level in the middle of the selector's
 * view, so no change of season has to be announced. OnWake must read the resting colour before the
 * first update paints over it.
 */
#include "front_end/selector/EpochItem.h"

namespace Branwick::inline Menu {
namespace {

// With StartIndex 20 the season covers 20 to 29, and 30 belongs to the next.
constexpr int SeasonLength = 10;
constexpr float HoveredAlpha = 0.75f;
constexpr float PressedAlpha = 0.9f;

}

EpochItem::EpochItem(LevelSelector& selector, Handle<Localized> label, Handle<Image> icon)
    : _levelSelector(selector), _localized(label), _icon(icon) {}

void EpochItem::OnWake() {
    _normalColor = Object().Get<Panel>().Tint;
    Object().Get<Button>().Clicked.Subscribe(*this, [this] { _levelSelector->ScrollToLevel(StartIndex); });
}

void EpochItem::OnUpdate() {
    const int shown = _levelSelector->MiddleShownLevel();
    const bool isCurrent = shown >= StartIndex && shown < StartIndex + SeasonLength;
    Button& button = Object().Get<Button>();
    button.SetInteractable(!isCurrent);
    // The current season stands out, where any other disabled control would fade.
    Object().Get<Widget>().Opacity = 1;

    // The order matters: a pressed button is usually hovered too, so the press is tested first.
    Object().Get<Panel>().Tint = isCurrent            ? _color
                                 : button.IsPressed() ? _color.WithAlpha(PressedAlpha)
                                 : button.IsHovered() ? _color.WithAlpha(HoveredAlpha)
                                                      : _normalColor;
    _icon->Tint = isCurrent || button.IsHovered() ? Color::White() : Color::Black();
    _localized->Object().Get<Label>().Tint = _icon->Tint;
}

}
