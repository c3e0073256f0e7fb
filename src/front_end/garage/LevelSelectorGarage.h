// The selector's garage: one picker for each engine generation, and the announcement of a newly won engine.
#pragma once

#include <vector>

#include "front_end/garage/LevelSelectorGarageTrainPicker.h"
#include "scene/canvas/Localized.h"

namespace Branwick::inline Menu {

class LevelSelectorGarage final : public Component {
public:
    struct Parts {
        /// By generation.
        std::vector<Handle<LevelSelectorGarageTrainPicker>> Pickers;
        Handle<Label> StarsCount;
        /// Dims what lies behind an open picker.
        Handle<Widget> Fade;
        Handle<Widget> NewTrainPanel;
        Handle<SceneObject> VideoImage;
        Handle<Image> NewTrainImage;
        Handle<Label> NewTrainStars;
        Handle<Localized> NewTrainName;
    };

    /// Filled by the layout before the garage wakes.
    Parts View;

    static Sprite EngineIcon(int engine);
    static std::string EngineNameKey(int engine);

    /// Opened by the gamepad; the pointer opens single pickers without it.
    bool IsExpanded() const { return _expanded; }
    void SetExpanded(bool expanded);

    void HideOthers(const LevelSelectorGarageTrainPicker* open) const;
    void HideAll() const { HideOthers(nullptr); }
    void ShowFade() { StartFade(true); }
    void HideFade() { StartFade(false); }
    void OnCloseNewTrainClick() const;

private:
    void OnStart() override;
    void OnUpdate() override;

    void Set(int totalLevels, int totalStars);
    void StartFade(bool shown);
    Routine ShowNewTrain(int newTrainIndex) const;
    void SteerWithGamepad() const;

    bool _expanded = false;
    RoutineHandle _fading;
};

}
