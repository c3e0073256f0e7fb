// How the controls are put together, and how they look.
#include "platform/ui/Layout.h"

namespace Branwick {
namespace {

constexpr float FieldHeight = 40;
constexpr float FieldWidth = 200;
// The switch sizes its track from this, and the slider pads its area by half of it.
constexpr float KnobSize = 24;
constexpr float IconShare = 0.58f;

struct ButtonLook {
    Color Face, Content;
    float Shadow = 0;
};

// Kinds that name no shadow get 0 from the default in ButtonLook, and a kind without a case of its
// own looks like a well with dark content.
ButtonLook LookOf(ButtonKind kind) {
    switch (kind) {
        case ButtonKind::Primary: return {Theme::Accent, Theme::OnAccent, Theme::ControlShadow};
        case ButtonKind::Soft: return {Theme::AccentSoft, Theme::Accent};
        case ButtonKind::Flat: return {Theme::Card, Theme::Ink};
        case ButtonKind::Raised: return {Theme::Card, Theme::Ink, Theme::ControlShadow};
        case ButtonKind::Good: return {Theme::Good, Theme::OnAccent, Theme::ControlShadow};
        case ButtonKind::Danger: return {Theme::Bad, Theme::OnAccent, Theme::ControlShadow};
        default: return {Theme::Well, Theme::Ink};
    }
}

/// The sunken box of a field or a dropdown. It is as wide as it is let, or else of a usual width.
Layout FieldBox(const Layout& parent, std::string name) {
    const Layout box =
        parent.Row(std::move(name)).Background(Theme::Well, Theme::Gap).Pad(Theme::Gap, 0).Height(FieldHeight);
    // In a row the box takes a share of the spare room. In a column it gets no width, so that a
    // stretching column can widen it. In a grid, or without a flow, nothing would widen it, hence
    // the fixed 200.
    return parent->ChildFlow == Flow::Row      ? box.Grow()
           : parent->ChildFlow == Flow::Column ? box
                                               : box.Width(FieldWidth);
}

}

// Finds the content by the child names "Icon" and "Text", so a button's parts must keep those
// names and exist before this runs. A missing one is skipped. The shadow is set even when it is 0,
// which clears the one left by an earlier kind.
void SetButtonKind(SceneObject& button, ButtonKind kind) {
    const ButtonLook look = LookOf(kind);
    Layout(button).Tint(look.Face).Shadow(look.Shadow);
    for (const char* name : {"Icon", "Text"})
        if (SceneObject* content = button.FindChild(name))
            Layout(*content).Tint(look.Content);
}

void ShowChosen(Button& button, bool chosen, ButtonKind otherwise) {
    button.SetInteractable(!chosen);
    // SetInteractable has just faded the chosen button to DisabledOpacity. This must come after
    // it, so that the chosen one stands out in full strength while it ignores clicks.
    button.Object().Get<Widget>().Opacity = 1;
    SetButtonKind(button.Object(), chosen ? ButtonKind::Primary : otherwise);
}

Layout Layout::AsButton(ButtonKind kind) const {
    // The well colour is only a start, since SetButtonKind tints the face below.
    AsRow().Along(Align::Center).Background(Theme::Well, Theme::ControlRadius);
    Attach<Button>().Face = Get<Panel>();
    SetButtonKind(Object(), kind);
    return *this;
}

Layout Layout::TextButton(std::string name, std::string text, ButtonKind kind, Sprite icon) const {
    const Layout button = Add(std::move(name)).Height(Theme::Target).Pad(Theme::WideGap, 0);
    // An empty sprite adds no child at all, so the text is centred alone rather than beside a
    // blank.
    if (icon)
        button.Icon("Icon", std::move(icon), Theme::Target / 2);
    button.Text("Text", std::move(text)).Bold().OneLine().Centered();
    // Comes last because AsButton colours the children that are there by then.
    return button.AsButton(kind);
}

Layout Layout::IconButton(std::string name, Sprite icon, ButtonKind kind, float size) const {
    const Layout button = Add(std::move(name)).Size(size, size);
    // At a size of 48 the icon is 27.84 wide, which leaves about 10 on either side.
    button.Icon("Icon", std::move(icon), size * IconShare);
    return button.AsButton(kind);
}

Layout Layout::CheckBox(std::string name, std::string text) const {
    const Layout row = Row(std::move(name)).Pad(0, Theme::TightGap * 1.5f);
    const Layout box = row.Box("Box", Theme::Muted, Theme::Gap * 0.7f).Size(Theme::Icon, Theme::Icon);
    const Layout tick = box.Icon("Tick", "ui/Check", Theme::Icon * 0.75f).Tint(Theme::OnAccent);
    row.Text("Text", std::move(text));

    Toggle& toggle = row.Attach<Toggle>();
    toggle.Face = box;
    // The look is captured by value because it is called long after these locals are gone. When
    // off, the box is a muted outline and the tick is switched off.
    toggle.SetLook([=](bool on) {
        box.Tint(on ? Theme::Accent : Theme::Muted).Outline(on ? 0 : 2);
        tick.Object().SetActive(on);
    });
    return row;
}

Layout Layout::Switch(std::string name, std::string text) const {
    const Layout row = Row(std::move(name)).Pad(0, Theme::TightGap * 1.5f);
    // The growing text takes the spare width, which pushes the track to the far end of the row.
    row.Text("Text", std::move(text)).Grow();
    // This gives 52 by 30. The knob of 24 has 3 above and below it, matching the 3 it is docked
    // with at either side.
    const Layout track = row.Box("Track", Theme::Line, Theme::Round).Size(2 * KnobSize + 4, KnobSize + 6);
    const Layout knob = track.Box("Knob", Theme::OnAccent, Theme::Round).Size(KnobSize, KnobSize).Shadow(2);

    Toggle& toggle = row.Attach<Toggle>();
    toggle.Face = track;
    toggle.SetLook([=](bool on) {
        track.Tint(on ? Theme::Accent : Theme::Line);
        knob.Dock(on ? Anchor::Right : Anchor::Left, 3);
    });
    return row;
}

Layout Layout::SliderControl(std::string name, float min, float max) const {
    // Keeps the size of a field but hides its well. The padding of half a knob lets the knob's
    // centre reach both ends of the track without leaving the area.
    const Layout area = FieldBox(*this, std::move(name)).Tint(Color::Clear()).Pad(KnobSize / 2, 0);
    const Layout bar = area.Bar("Track");
    const Layout knob =
        area["Track"].Grow().Box("Knob", Theme::OnAccent, Theme::Round).Size(KnobSize, KnobSize).Shadow();

    Slider& slider = area.Attach<Slider>();
    slider.Min = min;
    slider.Max = max;
    slider.Bar = bar;
    slider.Knob = knob;
    slider.Face = knob;
    // Set last, when the range, the bar and the knob are all in place.
    slider.SetValueSilently(min);
    return area;
}

Layout Layout::DropdownControl(std::string name, std::vector<std::string> options) const {
    const Layout box = FieldBox(*this, std::move(name));
    Dropdown& dropdown = box.Attach<Dropdown>();
    dropdown.Face = box;
    // The caption must be assigned before SetOptions, which writes the current option into it and
    // skips a caption that is not there.
    dropdown.Caption = box.Text("Text").OneLine().Grow();
    box.Icon("Icon", "ui/ChevronDown", Theme::BodyText).Tint(Theme::Muted);
    dropdown.SetOptions(std::move(options));
    return box;
}

Layout Layout::Field(std::string name, std::string placeholder, int lines) const {
    const float lineHeight = Theme::BodyText * ShapedText::LineHeight;
    const float textHeight = lineHeight * static_cast<float>(lines);
    // Swaps the one line within FieldHeight for the lines asked for: one line gives 40, and three
    // give 40 plus two line heights.
    const Layout box = FieldBox(*this, std::move(name)).Height(FieldHeight - lineHeight + textHeight);
    // Clipping cuts off text that is longer than the field instead of letting it run over the
    // box's edge.
    const Layout window = box.Add("Window").Grow().Height(textHeight).Clipped();

    InputField& field = box.Attach<InputField>();
    field.Multiline = lines > 1;
    field.FocusRing = box.Box("Focus", Theme::Accent, Theme::Gap).Outline(2).Fill();
    field.Placeholder =
        window.Text("Placeholder", std::move(placeholder)).Tint(Theme::Muted).OneLine().Span({0, 1}, {1, 1});
    field.Display = window.Text("Text").NoMarkup().Fill();
    // Only a field of several lines wraps; in a single line the text runs on past the window.
    field.Display->Wraps = field.Multiline;
    field.Display->Fits = false;
    field.Display->Vertical = Align::Start;
    // The selection and the caret are children of the text, measured from its top left, so they
    // move with it when it shifts inside the window.
    field.Selection = window["Text"].Box("Selection", Theme::Accent.WithAlpha(0.25f)).At(Anchor::TopLeft);
    field.Caret = window["Text"].Box("Caret", Theme::Accent).At(Anchor::TopLeft);
    field.SetValueSilently("");
    return box;
}

Layout Layout::Captioned(std::string name, std::string caption) const {
    const Layout row = Row(std::move(name));
    // Whatever the caller adds to the row next ends up at its far end, as the caption takes the
    // spare width.
    row.Text("Caption", std::move(caption)).Grow();
    return row;
}

}
