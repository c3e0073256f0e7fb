// How widgets find their sizes and places.
#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Widget.h"

namespace Branwick {
namespace {

// The part of the spare room that goes before the content. Stretch counts as Start here, so
// callers that centre a stretched child check for it themselves.
float ShareOf(Align align) {
    return align == Align::Center ? 0.5f : align == Align::End ? 1 : 0;
}

/// From its top left corner, with y counted downwards.
Rect Hanging(float x, float down, const Vec2& size) {
    // Since y points up, a child 30 high that starts 10 down spans from -40 to -10.
    return Rect::FromSize({x, -down - size.y}, size);
}

}

// Returns at once when both sizes are fixed, without looking at the children. Otherwise the result
// is kept for the pass, but only for the same limit: a row may ask again with a narrower width.
Vec2 Widget::Measure(float availableWidth) {
    if (Width && Height)
        return {*Width, *Height};
    const float limit = Width.value_or(std::min(availableWidth, MaxWidth.value_or(availableWidth)));
    if (_measuredInPass == Canvas::Pass() && _measuredFor == limit)
        return _measured;

    // Padding wider than the limit leaves no room rather than a negative one.
    const float inner = std::max(limit - Padding.Total().x, 0.f);
    std::vector<Placed> placed;
    // The height is open here, so growing children of a column keep their natural height. Growing
    // children of a row fill it only if this widget has a width of its own.
    Vec2 content = LineUp(inner, std::nullopt, Width.has_value(), placed);
    if (_graphic)
        content = glm::max(content, _graphic->Measure(inner));
    const Vec2 natural = content + Padding.Total();

    _measured = {Width.value_or(std::min(natural.x, limit)),
                 Height.value_or(std::min(natural.y, MaxHeight.value_or(natural.y)))};
    _measuredInPass = Canvas::Pass();
    _measuredFor = limit;
    return _measured;
}

// Works from the top down: each child's TakePlace arranges that child in turn. The size is stored
// first because LocalRect, and so the room, depends on it.
void Widget::Arrange(const Vec2& size) {
    _size = glm::max(size, 0.f);
    const Rect room = Padding.Shrink(LocalRect());
    std::vector<Placed> placed;
    LineUp(room.Width(), room.Height(), true, placed);
    // LineUp counts from a top left corner at the origin, while children are placed relative to
    // the pivot.
    const Vec2 topLeft{room.Min.x, room.Max.y};
    for (const auto& [child, area] : placed)
        child->TakePlace({area.Min + topLeft, area.Max + topLeft});

    // Hanging children get the whole rectangle, so the padding does not hold for them.
    for (Widget* child : VisibleChildren())
        if (ChildFlow == Flow::None || child->Floats)
            child->HangIn(LocalRect());
}

Rect Widget::AnchorsIn(const Rect& parent) const {
    return {parent.Min + parent.Size() * AnchorMin, parent.Min + parent.Size() * AnchorMax};
}

void Widget::HangIn(const Rect& parent) {
    // Stands for no limit on the width, so a widget that is not stretched sideways measures its
    // natural size, up to its own MaxWidth.
    constexpr float Unbounded = 1e5f;
    const Rect anchors = AnchorsIn(parent);
    Rect area = Margin.Shrink(anchors);
    const glm::bvec2 stretches = glm::notEqual(AnchorMin, AnchorMax);
    if (!glm::all(stretches)) {
        const Vec2 wanted = Measure(stretches.x ? area.Width() : Unbounded);
        for (int axis = 0; axis < 2; ++axis) {
            if (stretches[axis])
                continue;
            // Puts the pivot on the anchor: a width of 40 with the pivot at 0.5 reaches 20 to
            // either side. This replaces the shrunk area, so the margin counts only along axes
            // that stretch.
            area.Min[axis] = anchors.Min[axis] - wanted[axis] * Pivot[axis];
            area.Max[axis] = area.Min[axis] + wanted[axis];
        }
    }
    TakePlace(area);
}

void Widget::TakePlace(const Rect& area) {
    // Position shifts the widget after its place is settled, so its siblings in a flow do not
    // move.
    Object().SetLocalPosition(Vec3(area.Min + area.Size() * Pivot + Position, Depth));
    Arrange(area.Size());
}

Vec2 Widget::LineUp(float width, std::optional<float> height, bool fillsWidth, std::vector<Placed>& placed) {
    if (ChildFlow == Flow::None)
        return {};
    placed.reserve(VisibleChildren().size());
    for (Widget* child : VisibleChildren())
        if (!child->Floats)
            placed.push_back({child, {}});
    // Beyond this the list has at least one child, which the gap counts below rely on.
    if (placed.empty())
        return {};
    if (ChildFlow == Flow::Grid)
        return LineUpGrid(width, placed);
    return ChildFlow == Flow::Row ? LineUpRow(width, height, fillsWidth, placed)
                                  : LineUpColumn(width, height, fillsWidth, placed);
}

Vec2 Widget::LineUpRow(float width, std::optional<float> height, bool fillsWidth, std::vector<Placed>& placed) {
    // Say the width is 300 and the gap 10, with a child of fixed width 50, a text 100 wide and one
    // child with Grow 1. Rigid is 70 and yielding 100, so the growing child gets 130. A text 400
    // wide would be squeezed to 230, leaving it nothing.
    float rigid = Gap * static_cast<float>(placed.size() - 1), yielding = 0, shares = 0;
    for (auto& [child, area] : placed) {
        area.Max = child->Measure(width);
        shares += child->Grow;
        if (child->Grow == 0)
            (child->Width ? rigid : yielding) += area.Max.x;
    }
    // When the row is too long, the children without a width of their own give way.
    const float squeeze = yielding > 0 ? Clamp01((width - rigid) / yielding) : 1;
    const float spare = std::max(width - rigid - yielding, 0.f);

    // Starts one gap short, because each child adds a gap before itself.
    Vec2 used{-Gap, 0};
    for (auto& [child, area] : placed) {
        if (child->Grow > 0) {
            const float share = spare * child->Grow / shares;
            // While only measuring, a growing child counts with its natural width, so that the row
            // does not claim all the width on offer. Its height is still taken at its share.
            area.Max = {fillsWidth ? share : std::min(area.Max.x, spare), child->Measure(share).y};
        } else if (!child->Width && squeeze < 1) {
            // Measured again, since wrapped text grows taller as it narrows.
            area.Max = {area.Max.x * squeeze, child->Measure(area.Max.x * squeeze).y};
        }
        used = {used.x + Gap + area.Max.x, std::max(used.y, area.Max.y)};
    }

    const float rowHeight = height.value_or(used.y);
    float x = (width - used.x) * ShareOf(Along);
    for (auto& [child, area] : placed) {
        // A child with a height of its own keeps it even when the row stretches, and is then
        // centred.
        const Vec2 size{area.Max.x,
                        child->Height.value_or(Across == Align::Stretch ? rowHeight : std::min(area.Max.y, rowHeight))};
        area = Hanging(x, (rowHeight - size.y) * (Across == Align::Stretch ? 0.5f : ShareOf(Across)), size);
        x += size.x + Gap;
    }
    return used;
}

Vec2 Widget::LineUpColumn(float width, std::optional<float> height, bool fillsWidth, std::vector<Placed>& placed) {
    Vec2 used{0, -Gap};
    float shares = 0;
    for (auto& [child, area] : placed) {
        area.Max = child->Measure(width);
        shares += child->Grow;
        // With a known height, growing children start from 0 and get their height from the spare
        // room alone. In a height of 200 with a gap of 10, one beside a child of 40 gets 150.
        if (height && child->Grow > 0)
            area.Max.y = 0;
        used = {std::max(used.x, area.Max.x), used.y + Gap + area.Max.y};
    }

    const float spare = height ? *height - used.y : 0;
    // Growing children use up the spare room, so nothing is left to align. A column too tall for
    // its room has a negative spare, and Center lets it run over both ends equally.
    float down = shares > 0 ? 0 : spare * ShareOf(Along);
    for (auto& [child, area] : placed) {
        Vec2 size = area.Max;
        if (child->Grow > 0)
            size.y += std::max(spare, 0.f) * child->Grow / shares;
        // Only when the width is to be filled; during measuring the children keep their natural
        // widths.
        if (Across == Align::Stretch && fillsWidth && !child->Width)
            size.x = std::min(width, child->MaxWidth.value_or(width));
        area = Hanging((width - size.x) * (Across == Align::Stretch ? 0.5f : ShareOf(Across)), down, size);
        down += size.y + Gap;
    }
    return used;
}

// Fills line after line: with a width of 100 and a gap of 10, children 30 wide go two to a line,
// as a third would need 110. Each child hangs from the top of its line, whatever Across says.
Vec2 Widget::LineUpGrid(float width, std::vector<Placed>& placed) {
    constexpr float Tolerance = 0.01f;
    Vec2 used{0, -Gap};
    for (size_t first = 0, end = 0; first < placed.size(); first = end) {
        Vec2 line{-Gap, 0};
        for (; end < placed.size(); ++end) {
            const Vec2 size = placed[end].Child->Measure(width);
            // The first child of a line is taken even if it is too wide, or the loop would never
            // move on. The tolerance keeps rounding from breaking a line that just fits.
            if (end > first && line.x + Gap + size.x > width + Tolerance)
                break;
            placed[end].Area = Hanging(line.x + Gap, used.y + Gap, size);
            line = {line.x + Gap + size.x, std::max(line.y, size.y)};
        }
        // Known only once the line is complete, so its children are shifted afterwards.
        const Vec2 indent{(width - line.x) * ShareOf(Along), 0};
        for (size_t i = first; i < end; ++i)
            placed[i].Area = {placed[i].Area.Min + indent, placed[i].Area.Max + indent};
        used = {std::max(used.x, line.x), used.y + Gap + line.y};
    }
    return used;
}

}
