// A rectangle of the interface. Its parent widget either lines it up in a flow or lets it hang from anchors; its scale
// and rotation are its scene object's, about the pivot. Lengths are canvas units, and y points up. Later siblings are
// drawn over earlier ones. Every visible widget is arranged anew each frame, so the fields can simply be written.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/SceneObject.h"

namespace Branwick {

class Canvas;
class Graphic;

/// Start is the left or the top.
enum class Align { Start, Center, End, Stretch };

/// A grid is a row that wraps.
enum class Flow { None, Row, Column, Grid };

struct Insets {
    float Left = 0, Right = 0, Bottom = 0, Top = 0;

    static constexpr Insets Of(float horizontal, float vertical) {
        return {horizontal, horizontal, vertical, vertical};
    }
    Vec2 Total() const { return {Left + Right, Bottom + Top}; }
    Rect Shrink(const Rect& rect) const { return {rect.Min + Vec2(Left, Bottom), rect.Max - Vec2(Right, Top)}; }
};

class Widget final : public Component {
public:
    /// Shares of the parent's rectangle. Where the two differ the widget stretches between them, less its margin.
    Vec2 AnchorMin{0.5f}, AnchorMax{0.5f};
    Insets Margin;
    /// A share of the widget's own rectangle.
    Vec2 Pivot{0.5f};
    /// From the anchors to the pivot; in a flow, from its place there.
    Vec2 Position;
    /// Its object's z in the parent's space, which the arrangement keeps.
    float Depth = 0;
    /// Without these it is as large as its content.
    std::optional<float> Width, Height;
    std::optional<float> MaxWidth, MaxHeight;

    /// In its parent's flow: its share of the room that the others leave.
    float Grow = 0;
    /// Hangs from its anchors even though its parent has a flow.
    bool Floats = false;

    /// How it lines up its own children.
    Flow ChildFlow = Flow::None;
    Insets Padding;
    float Gap = 0;
    Align Along = Align::Start;
    Align Across = Align::Stretch;

    /// Whether the pointer stops here.
    bool CatchesPointer = false;

    // These hold for everything below it too.
    float Opacity = 1;
    bool Interactable = true;
    bool IgnoresPointer = false;
    bool Clips = false;

    /// As last arranged, with the pivot at the origin.
    Rect LocalRect() const { return {-Pivot * _size, (1.f - Pivot) * _size}; }
    Vec2 Size() const { return _size; }
    /// Arranges its whole canvas at once, for a caller that needs sizes before the frame's end.
    void ArrangeNow();

    /// Null while it is not below one.
    Canvas* OwnCanvas() const;
    /// Of the pivot, in pixels. Setting it is for widgets that hang from anchors on a screen canvas.
    Vec2 ScreenPosition() const;
    void SetScreenPosition(const Vec2& point);
    Rect ScreenRect() const;
    /// The same on `canvas`, which must be its own canvas: for measuring many widgets without looking it up each time.
    Rect ScreenRect(const Canvas* canvas) const;
    /// Relative to the pivot; none when a canvas in the world is seen edge-on or not at all.
    std::optional<Vec2> FromScreen(const Vec2& point) const;

    /// The size it would like when it may be that wide.
    Vec2 Measure(float availableWidth);
    /// Takes the size, and arranges what is below it.
    void Arrange(const Vec2& size);

    /// The widgets of the children that are switched on.
    const std::vector<Widget*>& VisibleChildren();
    Graphic* OwnGraphic() const { return _graphic.Get(); }

protected:
    void OnChildrenChanged() override { _childrenAreStale = true; }
    void OnEnable() override;

private:
    friend class Graphic;
    struct Placed {
        Widget* Child;
        Rect Area;
    };

    Widget* ParentWidget() const;
    Rect AnchorsIn(const Rect& parent) const;
    void HangIn(const Rect& parent);
    void TakePlace(const Rect& area);
    /// Lines the children up from the top left of a room at the origin, whose height may be open. Returns the size
    /// used.
    Vec2 LineUp(float width, std::optional<float> height, bool fillsWidth, std::vector<Placed>& placed);
    Vec2 LineUpRow(float width, std::optional<float> height, bool fillsWidth, std::vector<Placed>& placed);
    Vec2 LineUpColumn(float width, std::optional<float> height, bool fillsWidth, std::vector<Placed>& placed);
    Vec2 LineUpGrid(float width, std::vector<Placed>& placed);

    Vec2 _size;
    Handle<Graphic> _graphic;
    std::vector<Widget*> _children;
    bool _childrenAreStale = true;

    // The canvas found last, good while the tree stays as it was.
    mutable Canvas* _canvas = nullptr;
    mutable std::uint64_t _canvasFoundAt = 0;

    // The last measurement, good for one pass.
    std::uint64_t _measuredInPass = 0;
    float _measuredFor = 0;
    Vec2 _measured;
};

}
