// The vocabulary of the …Layout.cpp files. A Layout names one widget: the calls that return a new Layout add a child to
// it, in the theme's look; the others set the widget itself, and chain.
//
//     Layout card = root.Backdrop("Defeat").Card("Card").Width(420);
//     card.Title("Title", Locale::Defeat());
//     Layout row = card.Row("Buttons").Along(Align::Center);
//     view.Restart = row.TextButton("Restart", Locale::Restart(), ButtonKind::Primary);
//
// In a row, column, grid or card, children line up; anywhere else they are centred until At or Fill says otherwise.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Theme.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Dropdown.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/Toggle.h"

namespace Branwick {

namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}

/// Plain, Soft and Flat are for use on a card; Raised is white with a shadow, for use over the scenery.
enum class ButtonKind { Plain, Primary, Soft, Flat, Raised, Good, Danger };

/// Recolours a button made here, with its children "Icon" and "Text": for one that shows being chosen.
void SetButtonKind(SceneObject& button, ButtonKind kind);

/// Of buttons that choose one thing among several, the chosen one stands out and cannot be clicked.
void ShowChosen(Button& button, bool chosen, ButtonKind otherwise = ButtonKind::Plain);

class Layout {
public:
    /// Gives the object a widget if it has none.
    explicit Layout(SceneObject& object) : _widget(&object.FindOrAdd<Widget>()) {}
    /// A new root object with a canvas over the screen.
    static Layout NewCanvas(std::string name, int order = 0);

    SceneObject& Object() const { return _widget->Object(); }
    Widget* operator->() const { return _widget; }
    template <class T>
    T& Get() const {
        return Object().Get<T>();
    }
    template <class T, class... Args>
    T& Attach(Args&&... args) const {
        return Object().Add<T>(std::forward<Args>(args)...);
    }
    /// To the object, or to its component of that type.
    template <class T>
    operator Handle<T>() const {
        if constexpr (std::is_same_v<T, SceneObject>)
            return Object();
        else
            return Get<T>();
    }
    /// By path, such as a button's "Text" or "Icon". Throws when there is none.
    Layout operator[](std::string_view path) const;

    // Containers.

    Layout Add(std::string name) const;
    Layout Row(std::string name) const { return Add(std::move(name)).AsRow(); }
    Layout Column(std::string name) const { return Add(std::move(name)).AsColumn(); }
    Layout Grid(std::string name) const { return Add(std::move(name)).Lined(Flow::Grid, Align::Start); }
    /// Takes up the spare room of a row or column.
    Layout Spacer() const { return Add("Spacer").Grow(); }
    Layout Card(std::string name) const { return Add(std::move(name)).AsCard(); }
    /// A small round-ended card that is a row, for figures over the scenery.
    Layout Pill(std::string name) const { return Add(std::move(name)).AsPill(); }
    /// A sunken row inside a card.
    Layout Well(std::string name) const;
    /// Dims the screen. It carries a Button, which keeps clicks from the world.
    Layout Backdrop(std::string name) const;
    /// Returns the content, a column or for a horizontal one a row. The view is its parent, and grows.
    Layout Scroll(std::string name, bool horizontal = false) const;

    // Things to see.

    Layout Title(std::string name, std::string text = {}) const;
    Layout Heading(std::string name, std::string text = {}) const;
    Layout Text(std::string name, std::string text = {}) const;
    /// Small and muted.
    Layout Note(std::string name, std::string text = {}) const;
    /// A white icon, in ink.
    Layout Icon(std::string name, Sprite icon, float size = Theme::Icon) const {
        return Picture(std::move(name), std::move(icon), size).Tint(Theme::Ink);
    }
    /// In its own colours.
    Layout Picture(std::string name, Sprite picture = {}, float size = Theme::Icon) const;
    /// A Panel of one colour.
    Layout Box(std::string name, const Color& color, float radius = 0) const {
        return Add(std::move(name)).Background(color, radius);
    }
    Layout Divider() const { return Box("Divider", Theme::Line).Height(1); }
    /// Gauges. Each returns the Panel to fill, whose parent "name" is the track.
    Layout Bar(std::string name, const Color& color = Theme::Accent) const;
    Layout Ring(std::string name, float size, const Color& color = Theme::Accent) const;

    // Controls.

    /// A Button with a child "Text", and with a child "Icon" if one is given.
    Layout TextButton(std::string name, std::string text, ButtonKind kind = ButtonKind::Plain, Sprite icon = {}) const;
    /// A square Button with a child "Icon".
    Layout IconButton(std::string name, Sprite icon, ButtonKind kind = ButtonKind::Plain,
                      float size = Theme::Target) const;
    /// Toggles, each a row with a child "Text": a box before the text, and a switch after it.
    Layout CheckBox(std::string name, std::string text) const;
    Layout Switch(std::string name, std::string text) const;
    Layout SliderControl(std::string name, float min = 0, float max = 1) const;
    Layout DropdownControl(std::string name, std::vector<std::string> options = {}) const;
    Layout Field(std::string name, std::string placeholder = {}, int lines = 1) const;
    /// A row that begins with a caption; add the control to it.
    Layout Captioned(std::string name, std::string caption) const;

    // The widget itself.

    Layout AsRow() const { return Lined(Flow::Row, Align::Center); }
    Layout AsColumn() const { return Lined(Flow::Column, Align::Stretch); }
    /// A padded column on a card that catches the pointer.
    Layout AsCard() const;
    Layout AsPill() const;
    /// A centred row on a button's face.
    Layout AsButton(ButtonKind kind) const;
    Layout Background(const Color& color, float radius = 0) const;

    /// Hangs that point of the widget from the same point of its parent, outside any flow.
    Layout At(const Vec2& anchor, const Vec2& offset = {}) const;
    /// Like At, that far in from the parent's edges.
    Layout Dock(const Vec2& anchor, float inset = Theme::Edge) const {
        return At(anchor, (1.f - 2.f * anchor) * inset);
    }
    /// Covers the parent, outside any flow.
    Layout Fill(float margin = 0) const { return Span({0, 0}, {1, 1}, Insets::Of(margin, margin)); }
    /// Stretches between two anchors; along an axis where they agree it hangs from that edge, inside the margin.
    Layout Span(const Vec2& anchorMin, const Vec2& anchorMax, const Insets& margin = {}) const;
    Layout Pivot(const Vec2& pivot) const { return Set(_widget->Pivot, pivot); }
    Layout Size(float width, float height) const { return Width(width).Height(height); }
    Layout Width(float width) const { return Set(_widget->Width, width); }
    Layout Height(float height) const { return Set(_widget->Height, height); }
    Layout MaxWidth(float width) const { return Set(_widget->MaxWidth, width); }
    Layout Grow(float share = 1) const { return Set(_widget->Grow, share); }
    Layout Pad(float all) const { return Pad(all, all); }
    Layout Pad(float horizontal, float vertical) const {
        return Set(_widget->Padding, Insets::Of(horizontal, vertical));
    }
    Layout Gap(float gap) const { return Set(_widget->Gap, gap); }
    Layout Along(Align align) const { return Set(_widget->Along, align); }
    Layout Across(Align align) const { return Set(_widget->Across, align); }
    Layout Clipped() const { return Set(_widget->Clips, true); }
    Layout CatchPointer(bool catches = true) const { return Set(_widget->CatchesPointer, catches); }
    Layout IgnorePointer() const { return Set(_widget->IgnoresPointer, true); }
    Layout Hidden() const;

    // Its graphic.

    Layout Tint(const Color& color) const { return Set(Get<Graphic>().Tint, color); }
    Layout Radius(float radius) const { return Set(Get<Panel>().Radius, radius); }
    Layout Outline(float thickness) const { return Set(Get<Panel>().Outline, thickness); }
    Layout Shadow(float spread = Theme::ControlShadow) const { return Set(Get<Panel>().Shadow, spread); }
    Layout FontSize(float size) const { return Set(Get<Label>().FontSize, size); }
    Layout Bold() const { return Set(Get<Label>().Weight, FontWeight::Bold); }
    Layout TextAlign(Align align) const { return Set(Get<Label>().Horizontal, align); }
    Layout Centered() const { return TextAlign(Align::Center); }
    Layout OneLine() const { return Set(Get<Label>().Wraps, false); }
    /// For what users wrote.
    Layout NoMarkup() const { return Set(Get<Label>().Markup, false); }
    Layout Halo(const Color& color = Theme::Card) const { return Set(Get<Label>().Halo, color); }

    Layout OnClick(const Tracked& owner, std::function<void()> action) const;

private:
    template <class Target, class Value>
    Layout Set(Target& target, const Value& value) const {
        target = value;
        return *this;
    }
    Layout Lined(Flow flow, Align across) const { return Set(_widget->ChildFlow, flow).Across(across).Gap(Theme::Gap); }

    Widget* _widget;
};

}
