/*
 * Builds the settings screen from code: a card with the options on the left, the key bindings on
 * the right and a footer below. As the controls are made, their handles are gathered in one parts
 * object, which is handed to the screen component at the end. Rows that a gamepad can select are
 * noted in the same object in the order they are built, options first and footer buttons after
 * them. Opening the screen stores the default hotkeys, then takes an instance from the pool and
 * puts it under the caller's parent.
 */
#include "interface/settings/BindingSettingsVC.h"
#include "interface/settings/SettingsItemVC.h"
#include "interface/settings/SettingsVC.h"
#include "localisation/Locale.h"
#include "platform/core/ObjectTemplate.h"
#include "utility/scene/Pool.h"

namespace Branwick::inline UI {
namespace {

constexpr Vec2 CardSize{920, 690};
constexpr float RowHeight = 42;
constexpr float ControlWidth = 210;
constexpr float KeyWidth = 122;
constexpr float SlowestScroll = 0.25f, FastestScroll = 3;

// The divider grows to fill what the icon and title leave of the row.
void Section(const Layout& parent, Sprite icon, const std::string& title) {
    const Layout row = parent.Row("Section").Height(Theme::SmallTarget);
    row.Icon("Icon", std::move(icon), Theme::HeadingText).Tint(Theme::Accent);
    row.Text("Title", title).Bold().Tint(Theme::Accent).OneLine();
    row.Divider().Grow();
}

/// Adds the rows of options to a column, and notes them for the screen.
struct OptionRows {
    Layout Column;
    // A reference to the caller's object, which must outlive these rows. It is also why the const
    // methods below can add to it.
    SettingsVC::Parts& Parts;

    // Adds a frame that fills the row and gives it to the item, which tints it when the selection
    // changes. The row itself is returned, so calls can be chained. The order of calls is the
    // order of the items.
    Layout Selectable(const Layout& row) const {
        const Layout frame = row.Box("Selection", Color::White(), Theme::ControlRadius).Outline(2).Fill();
        Parts.SettingsItems.emplace_back(row.Attach<SettingsItemVC>(frame));
        return row;
    }
    Layout Framed(const Layout& row) const { return Selectable(row.Height(RowHeight).Pad(Theme::Gap, 0)); }

    // The row gets the name with "Row" added and the control gets the bare name, so the two stay
    // distinct. The default range is 0 to 1.
    Layout Slider(const std::string& name, const std::string& caption, float min = 0, float max = 1) const {
        return Framed(Column.Captioned(name + "Row", caption))
            .SliderControl(name, min, max)
            .Grow(0)
            .Width(ControlWidth);
    }
    Layout Dropdown(const std::string& name, const std::string& caption, std::vector<std::string> options) const {
        const Layout row = Framed(Column.Captioned(name + "Row", caption));
        return row.DropdownControl(name, std::move(options)).Grow(0).Size(ControlWidth, Theme::SmallTarget);
    }
    void Flag(std::string_view key, const std::string& caption, bool byDefault, void (*changed)(bool)) const {
        // The object is named after the part behind the colon: "Options:StartPaused" gives
        // "StartPaused". A key without a colon is used whole, because npos + 1 wraps to 0.
        const std::string name(key.substr(key.find(':') + 1));
        // The full key, the default and the handler are kept together with the control, so a new
        // flag needs just one call in the list below.
        Parts.Flags.push_back({Framed(Column.Switch(name, caption)), key, byDefault, changed});
    }
};

// The order of the calls is the order on the screen and also the order in which a gamepad's items
// are listed.
void AddOptions(const OptionRows& rows) {
    SettingsVC::Parts& parts = rows.Parts;
    Section(rows.Column, "ui/Sound", Locale::Text("SoundSettings"));
    parts.SoundSlider = rows.Slider("Sound", Locale::Text("Effects"));
    parts.MusicSlider = rows.Slider("Music", Locale::Text("Music"));

    Section(rows.Column, "ui/Engine", Locale::Text("GameSettings"));
    // Created without options; the handle kept in the parts is what allows them to be filled in
    // later.
    parts.LanguageDropdown = rows.Dropdown("Language", Locale::Text("Language"), {});
    parts.ScreenSize = rows.Dropdown("ScreenSize", Locale::Text("InterfaceScale"), {"100%", "115%", "130%"});
    rows.Flag(SettingsVC::StartPausedKey, Locale::Text("StartLevelPaused"), false, SettingsVC::OnStartPausedChange);
    rows.Flag(SettingsVC::PauseOnBuildKey, Locale::Text("PauseOnBuild"), false, SettingsVC::OnPauseOnBuildChange);
    rows.Flag(SettingsVC::ReturnToSwitchModeKey, Locale::Text("ReturnToSwitchModeAutomatically"), false,
              SettingsVC::OnReturnToSwitchModeChange);
    rows.Flag(SettingsVC::InvertZoomKey, Locale::Text("InvertZoom"), false, SettingsVC::OnInvertZoomChange);
    rows.Flag(SettingsVC::CameraMoveKey, Locale::Text("CameraMove"), true, SettingsVC::OnCameraMoveChange);
    parts.ScrollSpeedSlider = rows.Slider("ScrollSpeed", Locale::Text("ScrollSpeed"), SlowestScroll, FastestScroll);
    rows.Flag(SettingsVC::GamepadSupportKey, Locale::Text("GamepadSupport"), false, SettingsVC::OnGamepadSupportChange);
}

// The text is left empty, because the binding row writes the key's name into it.
Layout KeyButton(const Layout& row, std::string name) {
    const Layout button = row.TextButton(std::move(name), "").Size(KeyWidth, Theme::SmallTarget);
    button.Pad(Theme::TightGap, 0)["Text"].FontSize(Theme::SmallText).Grow();
    return button;
}

void AddBindings(const Layout& column) {
    Section(column, "ui/Keyboard", Locale::Text("Controls"));
    const Layout list = column.Scroll("Bindings").Gap(Theme::TightGap);
    // Each member of the enum gets a row, so a new hotkey appears without a change here. Its name
    // is also part of the caption's text key and is used to find the stored binding, so renaming a
    // member affects both.
    for (const auto& hotkey : EnumMembers<HotkeyName>()) {
        const std::string name(hotkey.Name);
        const Layout row = list.Captioned("Hotkey" + name, "").Gap(Theme::TightGap);
        const Layout primary = KeyButton(row, "Primary");
        const Layout secondary = KeyButton(row, "Secondary");
        // The caption is built empty and gets a localized component, whose key the row sets when
        // it initialises. These rows are not added to the gamepad's items.
        row.Attach<BindingSettingsVC>(name, BindingSettingsVC::Parts{.Label = row["Caption"].Attach<Localized>(),
                                                                     .PrimaryText = primary["Text"],
                                                                     .SecondaryText = secondary["Text"],
                                                                     .PrimaryButton = primary,
                                                                     .SecondaryButton = secondary});
    }
}

// Buttons made through the helper become gamepad items; the warning text and the close button are
// added directly and do not.
void AddFooter(const OptionRows& rows, const Layout& footer) {
    const auto button = [&](const char* name, const char* key, ButtonKind kind, Sprite icon) {
        return rows.Selectable(footer.TextButton(name, Locale::Text(key), kind, std::move(icon)));
    };
    rows.Parts.ResetProgressButton = button("ResetProgress", "ResetProgress", ButtonKind::Plain, "ui/Trash");
    // Cancel takes the place of the first button, so that a double click erases nothing.
    rows.Parts.CancelResetButton = button("CancelReset", "Cancel", ButtonKind::Plain, "ui/Close");
    rows.Parts.ResetWarning = footer.Text("ResetWarning", Locale::Text("ConfirmReset")).Tint(Theme::Bad);
    rows.Parts.ConfirmResetButton = button("ConfirmReset", "Delete", ButtonKind::Danger, "ui/Trash");
    // Takes up the free width, which pushes the close button to the far end.
    footer.Spacer();
    rows.Parts.CloseButton = footer.TextButton("Close", Locale::Text("Finish"), ButtonKind::Primary, "ui/Check");
}

void BuildSettings(SceneObject& object) {
    const Layout card = Layout(object).Fill().Backdrop("Backdrop").Card("Card").Size(CardSize.x, CardSize.y);
    card.Pad(Theme::WideGap, Theme::Edge).Title("Title", Locale::Text("Settings"));
    const Layout columns = card.Row("Columns").Grow().Across(Align::Stretch).Gap(Theme::WideGap);

    SettingsVC::Parts parts;
    // Holds a reference to the parts above, so both must stay in scope until the footer is built.
    const OptionRows rows{columns.Column("Options").Grow().Gap(0), parts};
    AddOptions(rows);
    AddBindings(columns.Column("Keys").Grow().Gap(Theme::TightGap));
    AddFooter(rows, card.Row("Footer"));
    // Comes last: the parts are moved away here, and a control added afterwards would not reach
    // the screen.
    object.Add<SettingsVC>(std::move(parts));
}

}

SettingsVC& SettingsVC::Open(SceneObject& parent) {
    // Static, so the template is created on the first opening and shared by later ones.
    static const ObjectTemplate screen("Settings", BuildSettings);
    // The rows show what is stored, and a level can be started without the main menu ever having stored it.
    SetDefaultHotkeys();
    SettingsVC& settings = Pool::Instantiate<SettingsVC>(screen);
    settings.Object().SetParent(&parent);
    return settings;
}

}
