/*
 * Builds the panels, dialogs and captioned rows that the editor's screens are put together from.
 * Each function adds children to the layout it is given and returns the piece the caller goes on
 * to fill or read. The field, dropdown and slider rows share one helper that makes the caption,
 * then put their control beside it.
 */
#include "editor/EditorLayout.h"

namespace Branwick::inline LevelEditor::EditorLayout {
namespace {

constexpr float DialogWidth = 460;
constexpr float CaptionSize = 16;
constexpr float ValueWidth = 40;
constexpr float BelowToolbar = 2 * Theme::Edge + Theme::Target + Theme::Gap;
constexpr float BesideModes = Theme::Edge + Theme::Target + 2.2f * Theme::Gap;

Layout CaptionedRow(const Layout& parent, const std::string& name, std::string caption) {
    // The row takes the control's name plus "Row", so a control "Speed" sits in "SpeedRow" and the
    // two can be looked up apart.
    const Layout row = parent.Captioned(name + "Row", std::move(caption));
    row["Caption"].FontSize(CaptionSize);
    return row;
}

}

Layout SidePanel(const Layout& root, std::string name, bool onTheRight) {
    const float side = onTheRight ? 1 : 0;
    const Insets margin{.Left = BesideModes, .Right = Theme::Edge, .Bottom = Theme::Edge, .Top = BelowToolbar};
    // Both corners of the span have the same x, 0 or 1, so the panel hangs on one edge at its
    // fixed width and stretches only in height.
    return root.Card(std::move(name)).Pad(Theme::Edge).Width(PanelWidth).Span({side, 0}, {side, 1}, margin);
}

Layout Dialog(const Layout& root, std::string name, std::string title) {
    // Hidden applies to the backdrop, not to the card that is returned, so showing the dialog
    // means showing the card's parent.
    const Layout card = root.Backdrop(std::move(name)).Hidden().Card("Card").Width(DialogWidth);
    card.Heading("Heading", std::move(title));
    return card;
}

Layout DialogButtons(const Layout& card, std::string okText) {
    const Layout row = card.Row("Buttons");
    row.TextButton("Cancel", "Cancel").Grow();
    row.TextButton("Ok", std::move(okText), ButtonKind::Primary).Grow();
    return row;
}

Layout Problem(const Layout& card) {
    return card.Text("Problem").NoMarkup().FontSize(CaptionSize).Tint(Theme::Bad).Hidden();
}

Layout FieldRow(const Layout& parent, std::string name, std::string caption) {
    return CaptionedRow(parent, name, std::move(caption)).Field(name).Grow(0.8f);
}

Layout DropdownRow(const Layout& parent, std::string name, std::string caption, std::vector<std::string> options) {
    return CaptionedRow(parent, name, std::move(caption)).DropdownControl(name, std::move(options)).Grow(2);
}

Layout SliderRow(const Layout& parent, std::string name, std::string caption, float min, float max, bool wholeNumbers) {
    const Layout row = CaptionedRow(parent, name, std::move(caption)).Gap(0);
    const Layout slider = row.SliderControl(name, min, max).Grow(2);
    slider.Get<Slider>().WholeNumbers = wholeNumbers;
    row.Text("Value").Bold().OneLine().TextAlign(Align::End).Width(ValueWidth);
    return slider;
}

Layout SwitchRow(const Layout& parent, std::string name, std::string caption) {
    // The switch brings its own caption in a child "Text", so it isn't wrapped in a captioned row.
    const Layout row = parent.Switch(std::move(name), std::move(caption));
    row["Text"].FontSize(CaptionSize);
    return row;
}

Layout SmallButton(const Layout& parent, std::string name, std::string text, Sprite icon) {
    const Layout button = parent.TextButton(std::move(name), std::move(text), ButtonKind::Plain, std::move(icon));
    button["Text"].FontSize(CaptionSize);
    // In a row the button shares the spare width; in any other flow it doesn't grow, which keeps
    // the height set here.
    return button.Height(Theme::SmallTarget + Theme::TightGap)
        .Pad(Theme::Gap, 0)
        .Grow(parent->ChildFlow == Flow::Row ? 1 : 0);
}

}
