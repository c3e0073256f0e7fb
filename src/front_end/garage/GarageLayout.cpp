/*
 * Builds the garage's widgets and hands them to the components that drive them. BuildGarage
 * attaches the garage component first, since the pickers and click handlers need a reference to
 * it, then fills its View as the widgets come into being. Each generation gets a picker with a
 * clipped strip of four models. The announcement is made once, hidden, and filled in anew for each
 * engine it shows. Widgets are added from back to front: dimming, pickers, announcement.
 */
#include "front_end/garage/GarageLayout.h"

#include "front_end/FrontEndTexts.h"
#include "interface/gamepad/GamepadButtonView.h"
#include "localisation/Locale.h"
#include "platform/render/animation/ClipPlayer.h"

namespace Branwick::inline Menu {
namespace {

using Picker = LevelSelectorGarageTrainPicker;

constexpr float Tile = 84;
constexpr float VariantWidth = 104;
constexpr float StripWidth = VariantWidth * GarageRecords::Variants;
// Indexed by generation, so it needs an entry for each of GarageRecords::Epochs.
constexpr const char* Numerals[]{"I", "II", "III", "IV", "V", "VI"};

// `engine` is the index over all generations and serves here only for names. The picture stays
// empty until the picker's SetAvailability sets it. The returned handles must keep the order of
// the fields of Picker::Variant, as they are matched by position.
Picker::Variant AddVariant(const Layout& strip, int engine) {
    const Layout slot = strip.Add(fmt::format("Engine{}", engine)).Size(VariantWidth, Tile);
    const Layout button = slot.Add("Choose").Fill(3).AsButton(ButtonKind::Flat);
    const Layout icon = button.Picture("Picture", {}, 62).At(Anchor::Top, {0, 2});
    button.Note("Name", Locale::Text(LevelSelectorGarage::EngineNameKey(engine)))
        .Tint(Theme::Ink)
        .OneLine()
        .At(Anchor::Bottom, {0, 2});
    const Layout frame = slot.Box("Frame", Theme::Accent, Theme::ControlRadius).Outline(3).Fill(3);

    // Shown only while the model is locked; SetAvailability switches it and writes the number.
    const Layout badge = slot.Pill("Price").Pad(8, 1).Gap(3).Tint(Theme::Ink).At(Anchor::Center, {0, 8});
    badge.Icon("Star", "ui/Star", 16).Tint(Theme::Gold);
    return {icon, button, badge, badge.Note("Stars").Bold().Tint(Theme::OnAccent), frame};
}

Picker& AddPicker(const Layout& column, LevelSelectorGarage& garage, int epoch) {
    const Layout slot =
        column.Box(fmt::format("Picker{}", epoch), Theme::Well, Theme::ControlRadius).Size(Tile, Tile).Shadow();
    // Puts a later generation ahead of the earlier ones in the column, so the first ends up last,
    // while View.Pickers still counts upwards.
    slot.Object().MoveToFirstSibling();
    const Layout button = slot.Add("Open").Fill().AsButton(ButtonKind::Raised).Shadow(0);
    const Layout icon = button.Picture("Picture", {}, Tile - 12).At(Anchor::Center, {0, -4});
    button.Note("Generation", Numerals[epoch]).Bold().At(Anchor::TopLeft, {9, -3});

    const Layout window = slot.Add("Window").Size(StripWidth, Tile).At(Anchor::Right).Clipped();
    const Layout strip = window.Row("Strip").Gap(0).Background(Theme::Card, Theme::ControlRadius).CatchPointer();
    // With its left edge on the window's right edge, the strip is clipped away at position 0. The
    // picker slides it left by its own width, 4 × 104 = 416, which fills the window exactly.
    strip.At(Anchor::Right).Pivot(Anchor::Left);

    Picker::Parts parts{.Garage = garage, .SelectedIcon = icon, .IconButton = button, .OtherIconsPanel = strip};
    // Generation 2 with variant 3 gives engine 2 × 4 + 3 = 11.
    for (int variant = 0; variant < GarageRecords::Variants; ++variant)
        parts.Variants[variant] = AddVariant(strip, epoch * GarageRecords::Variants + variant);
    return slot.Attach<Picker>(std::move(parts));
}

/// A wheel of sparkles behind the new engine.
Layout AddFanfare(const Layout& stage) {
    constexpr int Sparkles = 10;
    const Layout wheel = stage.Box("Fanfare", Theme::Gold.WithAlpha(0.2f), Theme::Round).Size(210, 210).Hidden();
    for (int i = 0; i < Sparkles; ++i) {
        // The sparkles stand 36 degrees apart and 118 from the centre, which is 13 outside the
        // disc, whose radius is 105.
        const Vec3 place = AroundAxis(Axis::Forward, 360.f * i / Sparkles) * Vec3(118, 0, 0);
        // Large and small alternate; an even count keeps two of a size from meeting where the ring
        // closes.
        wheel.Icon("Sparkle", "ui/Sparkle", i % 2 ? 18 : 30).Tint(Theme::Gold).At(Anchor::Center, Vec2(place));
    }
    // A full turn ends in the attitude it began with, so the loop has no jump. The sparkles are
    // children of the wheel and go round with it.
    const AnimationClip turn{.Length = 16,
                             .Loops = true,
                             .Tracks = {{.Channel = ClipChannel::Rotation, .Values = {{0, {}}, {16, {0, 0, -360}}}}}};
    wheel.Attach<ClipPlayer>(std::vector<ClipRef>{std::make_shared<AnimationClip>(turn)});
    return wheel;
}

void AddAnnouncement(const Layout& parent, LevelSelectorGarage& garage) {
    const Layout panel = parent.Backdrop("NewEngine").Hidden();
    const Layout card = panel.Card("Card").Width(420).Pad(26);
    card.Title("Title", Locale::Text("NewEngine"));
    const Layout stage = card.Add("Stage").Height(280);
    garage.View.NewTrainPanel = panel;
    garage.View.VideoImage = AddFanfare(stage);
    // The picture is empty and the name below only holds the place until ShowNewTrain sets both
    // for the engine won.
    garage.View.NewTrainImage = stage.Picture("Picture", {}, 200);
    garage.View.NewTrainName =
        card.Title("Name", Locale::Text("Loco1_1")).Tint(Theme::Accent).Attach<Localized>("Loco1_1");

    const Layout stars = card.Row("Stars").Along(Align::Center).Gap(Theme::TightGap);
    stars.Picture("Star", "brand/Star");
    garage.View.NewTrainStars = stars.Heading("Count");
    card.TextButton("Close", Locale::Continue(), ButtonKind::Primary).OnClick(garage, [&garage] {
        garage.OnCloseNewTrainClick();
    });
}

}

LevelSelectorGarage& BuildGarage(const Layout& parent) {
    const Layout root = parent.Add("Garage").Fill();
    auto& garage = root.Attach<LevelSelectorGarage>();

    // Lets clicks through until StartFade makes it catch them for an open picker; a click then
    // closes whatever is open.
    const Layout fade = root.Backdrop("Fade").IgnorePointer().OnClick(garage, [&garage] { garage.SetExpanded(false); });
    fade->Opacity = 0;
    garage.View.Fade = fade;

    const Layout stars = root.Pill("TotalStars").Height(Theme::Target).Pad(16, 0).Dock(Anchor::TopRight);
    stars.Picture("Star", "brand/Star");
    garage.View.StarsCount = stars.Heading("Count");

    const Layout column = root.Column("Column").Gap(8).Dock(Anchor::BottomRight);
    const Layout heading = column.Pill("Heading").Along(Align::Center).Pad(0, 4).Tint(Theme::Ink);
    heading.Icon("Icon", "ui/Garage", 20).Tint(Theme::OnAccent);
    heading.Note("Text", FrontEndTexts::Garage).Bold().Tint(Theme::OnAccent);
    GamepadButtonView::Build(heading, GamepadButton::Y);
    const Layout pickers = column.Column("Pickers").Gap(8);
    // Appended in order of generation, since the garage works out a picker's engines from its
    // position in the list.
    for (int epoch = 0; epoch < GarageRecords::Epochs; ++epoch)
        garage.View.Pickers.emplace_back(AddPicker(pickers, garage, epoch));

    AddAnnouncement(root, garage);
    return garage;
}

}
