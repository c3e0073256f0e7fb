// A season's button. It wears the season's colour while the camera is on that season, and otherwise scrolls there.
#pragma once

#include "front_end/selector/LevelSelector.h"
#include "platform/ui/Image.h"
#include "platform/ui/controls/Button.h"
#include "scene/canvas/Localized.h"

namespace Branwick::inline Menu {

class EpochItem final : public Component {
public:
    /// The object has a Button and a Panel, in the colours of a button at rest.
    EpochItem(LevelSelector& selector, Handle<Localized> label, Handle<Image> icon);

    void SetColor(const Color& color) { _color = color; }
    void SetLabel(std::string key) { _localized->SetKey(std::move(key)); }
    void SetIcon(Sprite icon) { _icon->Picture = std::move(icon); }

    /// The road index of the season's first panel.
    int StartIndex = 0;

private:
    void OnWake() override;
    void OnUpdate() override;

    Handle<LevelSelector> _levelSelector;
    Handle<Localized> _localized;
    Handle<Image> _icon;
    Color _color, _normalColor;
};

}
