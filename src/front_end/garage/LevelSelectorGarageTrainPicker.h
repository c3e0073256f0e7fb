// Shows the chosen engine of one generation, and slides out a strip of its four models to choose from.
#pragma once

#include <array>
#include <span>
#include <string>

#include "front_end/garage/GarageRecords.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "utility/animation/Tweener.h"

namespace Branwick::inline Menu {

class LevelSelectorGarage;

class LevelSelectorGarageTrainPicker final : public Component {
public:
    struct Variant {
        Handle<Image> Icon;
        Handle<Button> Choose;
        /// The price of a locked model.
        Handle<SceneObject> StarsBadge;
        Handle<Label> Stars;
        /// The frame round the chosen one.
        Handle<SceneObject> Selector;
    };

    struct Parts {
        Handle<LevelSelectorGarage> Garage;
        Handle<Image> SelectedIcon;
        Handle<Button> IconButton;
        /// Out of sight at its position 0.
        Handle<Widget> OtherIconsPanel;
        std::array<Variant, GarageRecords::Variants> Variants;
    };

    explicit LevelSelectorGarageTrainPicker(Parts parts) : _parts(std::move(parts)) {}

    /// By variant: whether it is unlocked, and the stars that it asks for.
    void SetAvailability(std::span<const bool> unlocked, std::span<const int> stars, std::string persistentId,
                         int baseTrain);
    int Available() const { return _available; }
    int Selected() const { return _selected; }
    /// Stores the choice, whether that model is unlocked or not.
    void SetSelected(int variant);
    bool IsExpanded() const { return _expanded; }

    void OnIconClick();
    void Hide();

private:
    void OnWake() override;
    void OnOtherIconClick(int variant);
    Routine Slide(Vec2 place, Color from, Color to, Tweener::EasingFunction easing) const;

    Parts _parts;
    std::string _persistentId;
    int _baseTrain = 0;
    int _selected = 0;
    int _available = 0;
    bool _expanded = false;
    RoutineHandle _sliding;
};

}
