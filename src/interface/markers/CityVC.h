// The marker over a city: a stack of bubbles with what it still wants, which fan out when tapped.
#pragma once

#include <array>
#include <string>

#include "game_state/model/CityModel.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/pointer/PointerHandler.h"
#include "scene/objects/Markers.h"

namespace Branwick::inline UI {

class Tooltip;

class CityVC final : public Component, public ICityMarker, public PointerHandler {
public:
    static constexpr int BubbleCount = 3;

    struct QuestBubble {
        Handle<Widget> Background;
        Handle<Image> Icon;
        Handle<Label> Count;
        /// Shows only while the bubbles are fanned out. The first has none.
        Handle<Widget> HiddenCount;
        Vec2 InitialPosition;
    };
    struct Parts {
        std::array<QuestBubble, BubbleCount> Quests;
        Handle<SceneObject> OutsideOfSafeAreaWarning, TutorialArrow;
        Handle<UI::Tooltip> Tooltip;
    };

    /// With the city's id and the resource that it wants first.
    static inline Event<const std::string&, ResourceType> ClickHandler;

    static void Build(SceneObject& object);
    explicit CityVC(Parts parts) : _parts(std::move(parts)) {}

    const std::string& CityId() const { return _cityId; }
    Image& CurrentQuestIcon() const { return *_parts.Quests[0].Icon; }
    bool WarningVisible() const { return _parts.OutsideOfSafeAreaWarning->IsActiveSelf(); }

    void SetLevelObject(LevelObject& levelObject) override;
    void SetWarningVisible(bool visible) override;
    void UpdateUI(const CityModel& city) override;

    void OnPointerClick(PointerEvent&) override { OnClick(); }
    void OnClick();

    void ShowArrow() { _parts.TutorialArrow->SetActive(true); }
    void HideArrow() { _parts.TutorialArrow->SetActive(false); }

private:
    void OnEnable() override;
    void OnDisable() override { _localeChanged.Reset(); }
    void UpdateTooltip();
    Routine Fan(bool out);
    /// From 0, stacked, to 1.
    void SetSpread(float spread);

    Parts _parts;
    std::string _cityId;
    Handle<LevelObject> _levelObject;
    CityQuest _quest;
    bool _isExpanded = false;
    float _spread = 0;
    Subscription _localeChanged;
};

}
