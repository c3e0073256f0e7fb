/*
 * Keeps each widget's links to its canvas and children, and converts between its own space and
 * screen pixels. Both links are cached: the canvas until the tree's revision changes, the children
 * until they are marked stale. Without a canvas, world coordinates stand in for pixels, except in
 * FromScreen, which then gives none.
 */
#include "platform/ui/Widget.h"

#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace Branwick {

void Widget::OnEnable() {
    // The parent's list leaves out children that were switched off when it was built, so one that
    // comes on must have it rebuilt.
    if (Widget* parent = ParentWidget())
        parent->_childrenAreStale = true;
}

Widget* Widget::ParentWidget() const {
    return Object().Parent() ? Object().Parent()->Find<Widget>() : nullptr;
}

Canvas* Widget::OwnCanvas() const {
    if (std::exchange(_canvasFoundAt, SceneObject::TreeRevision()) != SceneObject::TreeRevision())
        _canvas = Object().FindInParents<Canvas>();
    return _canvas;
}

const std::vector<Widget*>& Widget::VisibleChildren() {
    if (std::exchange(_childrenAreStale, false)) {
        _children.clear();
        for (SceneObject* child : Object().Children())
            if (Widget* widget = child->IsActiveSelf() ? child->Find<Widget>() : nullptr)
                _children.push_back(widget);
    }
    return _children;
}

void Widget::ArrangeNow() {
    if (Canvas* canvas = OwnCanvas())
        canvas->Arrange();
}

Vec2 Widget::ScreenPosition() const {
    const Canvas* canvas = OwnCanvas();
    return canvas ? canvas->ToScreen(Object().Position()) : Vec2(Object().Position());
}

void Widget::SetScreenPosition(const Vec2& point) {
    const Widget* parent = ParentWidget();
    if (!parent)
        return;
    const Vec2 local = parent->Object().ToLocal(Vec3(point, 0));
    const Rect anchors = AnchorsIn(parent->LocalRect());
    // Undoes the sum in TakePlace, so the next arrangement puts the widget back here. The object
    // is moved as well, to take effect at once.
    Position = local - (anchors.Min + anchors.Size() * Pivot);
    Object().SetLocalPosition(Vec3(local, Depth));
}

Rect Widget::ScreenRect() const {
    return ScreenRect(OwnCanvas());
}

Rect Widget::ScreenRect(const Canvas* canvas) const {
    const Rect local = LocalRect();
    std::optional<Rect> bounds;
    // Two corners would not do for a rotated widget: those of a centred square turned by 45
    // degrees lie on one vertical line, which would give a width of 0.
    for (const Vec2& corner : {local.Min, local.Max, Vec2(local.Min.x, local.Max.y), Vec2(local.Max.x, local.Min.y)}) {
        const Vec3 world = Object().ToWorld(Vec3(corner, 0));
        const Vec2 point = canvas ? canvas->ToScreen(world) : Vec2(world);
        bounds = bounds ? Rect{glm::min(bounds->Min, point), glm::max(bounds->Max, point)} : Rect{point, point};
    }
    return *bounds;
}

std::optional<Vec2> Widget::FromScreen(const Vec2& point) const {
    const Canvas* canvas = OwnCanvas();
    const auto world = canvas ? canvas->FromScreen(point) : std::nullopt;
    return world ? std::optional(Vec2(Object().ToLocal(*world))) : std::nullopt;
}

}
