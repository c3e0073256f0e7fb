// Containers and the things to see.
#include "platform/ui/Layout.h"

#include <stdexcept>

namespace Branwick {
namespace {

constexpr float BarHeight = 8;
constexpr float RingShare = 0.12f;
constexpr float ThumbWidth = 4;

}

Layout Layout::NewCanvas(std::string name, int order) {
    // Making the Layout gives the object its widget, which the canvas then finds as its root.
    const Layout root(SceneObject::Create(std::move(name)));
    root.Attach<Canvas>().Order = order;
    return root;
}

Layout Layout::operator[](std::string_view path) const {
    if (SceneObject* child = Object().FindChild(path))
        return Layout(*child);
    throw std::logic_error(fmt::format("{} has no child {}", Object().Path(), path));
}

Layout Layout::Add(std::string name) const {
    return Layout(Object().CreateChild(std::move(name)));
}

Layout Layout::Well(std::string name) const {
    return Row(std::move(name)).Background(Theme::Well, Theme::ControlRadius).Pad(Theme::Gap * 1.4f, Theme::Gap);
}

Layout Layout::Backdrop(std::string name) const {
    const Layout backdrop = Box(std::move(name), Theme::Dim).Fill();
    backdrop.Attach<Button>();
    return backdrop;
}

Layout Layout::Scroll(std::string name, bool horizontal) const {
    const Layout view = Add(std::move(name)).Grow().Clipped().CatchPointer();
    // Set directly, because Span would also make the view float and so take it out of its parent's
    // flow.
    view->AnchorMin = {0, 0};
    view->AnchorMax = {1, 1};
    // The content is tied to the view across the scrolling direction only, and hangs from the left
    // or the top, so it can grow longer than the view. A vertical one stays 8 units clear of the
    // right edge, twice the thumb's width.
    const Layout content = horizontal ? view.Row("Content").Span({0, 0}, {0, 1})
                                      : view.Column("Content").Span({0, 1}, {1, 1}, {.Right = 2 * ThumbWidth});
    // Added after the content, so that it is drawn over it.
    const Layout thumb =
        view.Box("Thumb", Theme::Line, Theme::Round).Size(ThumbWidth, ThumbWidth).At(Anchor::BottomRight).Hidden();

    ScrollView& scroll = view.Attach<ScrollView>();
    scroll.Content = content;
    scroll.Thumb = thumb;
    scroll.Horizontal = horizontal;
    return content;
}

Layout Layout::Text(std::string name, std::string text) const {
    const Layout label = Add(std::move(name));
    // The label has to be there before FontSize and Tint, which set fields of it.
    label.Attach<Label>().SetText(std::move(text));
    return label.FontSize(Theme::BodyText).Tint(Theme::Ink);
}

Layout Layout::Title(std::string name, std::string text) const {
    // Text has already set the body size, and the later call replaces it. The order matters in
    // Heading and Note too.
    return Text(std::move(name), std::move(text)).FontSize(Theme::TitleText).Bold().Centered();
}

Layout Layout::Heading(std::string name, std::string text) const {
    return Text(std::move(name), std::move(text)).FontSize(Theme::HeadingText).Bold();
}

Layout Layout::Note(std::string name, std::string text) const {
    return Text(std::move(name), std::move(text)).FontSize(Theme::SmallText).Tint(Theme::Muted);
}

Layout Layout::Picture(std::string name, Sprite picture, float size) const {
    const Layout image = Add(std::move(name)).Size(size, size);
    image.Attach<Image>().Picture = std::move(picture);
    return image;
}

Layout Layout::Bar(std::string name, const Color& color) const {
    // The inner panel covers the whole track. Its FillAmount decides how much of it shows, from
    // the left unless Fill is changed.
    return Box(std::move(name), Theme::Line, Theme::Round).Height(BarHeight).Box("Fill", color, Theme::Round).Fill();
}

Layout Layout::Ring(std::string name, float size, const Color& color) const {
    const Layout track = Box(std::move(name), Theme::Line, Theme::Round).Size(size, size).Outline(size * RingShare);
    // Track and fill get the same thickness, so one lies exactly over the other: a ring of size 50
    // is 6 thick.
    const Layout fill = track.Box("Fill", color, Theme::Round).Fill().Outline(size * RingShare);
    fill.Get<Panel>().Fill = FillKind::Radial;
    return fill;
}

Layout Layout::AsCard() const {
    return AsColumn()
        .Pad(Theme::WideGap)
        .Background(Theme::Card, Theme::CardRadius)
        .Shadow(Theme::CardShadow)
        .CatchPointer();
}

Layout Layout::AsPill() const {
    return AsRow()
        .Gap(Theme::Gap * 0.6f)
        .Pad(Theme::Gap * 1.2f, Theme::TightGap)
        .Background(Theme::Card, Theme::Round)
        .Shadow();
}

Layout Layout::Background(const Color& color, float radius) const {
    // Radius, Outline and Shadow need this panel, so Background comes before them in a chain.
    // Calling it again recolours the panel that is there.
    Object().FindOrAdd<Panel>();
    return Tint(color).Radius(radius);
}

Layout Layout::At(const Vec2& anchor, const Vec2& offset) const {
    // Has to come before Span, which adds the margin's share to the position.
    _widget->Position = offset;
    return Span(anchor, anchor);
}

Layout Layout::Span(const Vec2& anchorMin, const Vec2& anchorMax, const Insets& margin) const {
    _widget->Floats = true;
    _widget->AnchorMin = anchorMin;
    _widget->AnchorMax = anchorMax;
    _widget->Margin = margin;
    _widget->Pivot = (anchorMin + anchorMax) / 2.f;
    // Where the anchors agree, the margin becomes a shift away from the edge. With both at 1 and a
    // right margin of 8, x moves by -8; at 0.5, equal margins cancel out.
    const Vec2 inwards =
        Vec2(margin.Left, margin.Bottom) * (1.f - anchorMin) - Vec2(margin.Right, margin.Top) * anchorMin;
    // The comparison gives 1 on an axis where the anchors agree and 0 where they differ, so a
    // stretched axis is not shifted. As this adds to the position, a second Span on the same
    // widget adds its shift to the first.
    _widget->Position += inwards * Vec2(glm::equal(anchorMin, anchorMax));
    return *this;
}

Layout Layout::Hidden() const {
    Object().SetActive(false);
    return *this;
}

Layout Layout::OnClick(const Tracked& owner, std::function<void()> action) const {
    // The Button must be attached before this is called.
    Get<Button>().Clicked.Subscribe(owner, std::move(action));
    return *this;
}

}
