/*
 * Runs one generation's picker: the garage supplies the unlocked models through SetAvailability,
 * which also restores the stored choice. A click on the icon slides the strip out, has the garage
 * close the other pickers and shows the dimming; a click on a model stores it and undoes all that.
 * The chosen model is held as 0 to 3 but stored as an index over all engines.
 */
#include "front_end/garage/LevelSelectorGarageTrainPicker.h"

#include <algorithm>

#include "front_end/garage/LevelSelectorGarage.h"
#include "scene/persistence/PersistentData.h"

namespace Branwick::inline Menu {
namespace {

using GarageRecords::Variants;

constexpr float SlideTime = 0.35f;

}

void LevelSelectorGarageTrainPicker::OnWake() {
    _parts.IconButton->Clicked.Subscribe(*this, [this] { OnIconClick(); });
    // `variant` is captured by value, as the loop is long over when a click comes.
    for (int variant = 0; variant < Variants; ++variant)
        _parts.Variants[variant].Choose->Clicked.Subscribe(*this, [this, variant] { OnOtherIconClick(variant); });
}

void LevelSelectorGarageTrainPicker::SetAvailability(std::span<const bool> unlocked, std::span<const int> stars,
                                                     std::string persistentId, int baseTrain) {
    // The base and the key must be set before SetSelected, which uses both to pick the picture and
    // store the choice.
    _baseTrain = baseTrain;
    _persistentId = std::move(persistentId);
    _available = static_cast<int>(std::ranges::count(unlocked, true));
    const int stored = PersistentData::GetInt(_persistentId, baseTrain);
    // With base 8 a stored 13 is clamped to 11 and becomes variant 3; SetSelected writes the
    // clamped value back.
    SetSelected(std::clamp(stored, baseTrain, baseTrain + Variants - 1) - baseTrain);
    // The first model asks for the least, so while it is locked there is nothing to choose and the
    // picker cannot be opened.
    _parts.SelectedIcon->Greyscale = !unlocked[0];
    _parts.IconButton->SetInteractable(unlocked[0]);

    for (int i = 0; i < Variants; ++i) {
        const Variant& variant = _parts.Variants[i];
        variant.Icon->Picture = LevelSelectorGarage::EngineIcon(baseTrain + i);
        variant.Icon->Greyscale = !unlocked[i];
        variant.Choose->SetInteractable(unlocked[i]);
        variant.StarsBadge->SetActive(!unlocked[i]);
        variant.Stars->SetText(std::to_string(stars[i]));
    }
}

void LevelSelectorGarageTrainPicker::SetSelected(int variant) {
    _selected = variant;
    for (int i = 0; i < Variants; ++i)
        _parts.Variants[i].Selector->SetActive(i == variant);
    _parts.SelectedIcon->Picture = LevelSelectorGarage::EngineIcon(_baseTrain + variant);
    PersistentData::SetInt(_persistentId, _baseTrain + variant);
}

void LevelSelectorGarageTrainPicker::OnIconClick() {
    _expanded = true;
    _sliding.Stop();
    // The chosen engine fades out from full white, whatever a closing left it at.
    _sliding = StartRoutine(
        Slide({-_parts.OtherIconsPanel->Size().x, 0}, Color::White(), Color::Clear(), Easing::ExpoEaseOut));
    // HideOthers passes over this picker, and a picker that closes leaves the dimming alone, so
    // changing from one to another does not make it flicker.
    _parts.Garage->HideOthers(this);
    _parts.Garage->ShowFade();
}

void LevelSelectorGarageTrainPicker::Hide() {
    // A picker that is already closed must not start its slide again.
    if (!std::exchange(_expanded, false))
        return;
    _sliding.Stop();
    _sliding = StartRoutine(Slide({}, _parts.SelectedIcon->Tint, Color::White(), Easing::ExpoEaseIn));
}

void LevelSelectorGarageTrainPicker::OnOtherIconClick(int variant) {
    SetSelected(variant);
    Hide();
    _parts.Garage->HideFade();
}

Routine LevelSelectorGarageTrainPicker::Slide(Vec2 place, Color from, Color to, Tweener::EasingFunction easing) const {
    // Read as the slide starts, so one that interrupts another goes on from where the strip
    // stands.
    const Vec2 start = _parts.OtherIconsPanel->Position;
    const auto show = [&](float t) {
        _parts.OtherIconsPanel->Position = Lerp(start, place, t);
        _parts.SelectedIcon->Tint = Lerp(from, to, t);
    };
    Tweener slide(SlideTime, show, easing);
    co_await slide;
}

}
