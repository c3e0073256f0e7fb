/*
 * Keeps a list of the enabled canvases, arranges them in the layout phase of a frame, and draws
 * them when Graphics asks for the overlay or for a camera's view of the world. Drawing walks the
 * widget tree from parent to child, and hit testing walks it in the opposite order, so that within
 * a canvas what is drawn last is hit first. A pointer position goes through FromScreen before the
 * tree is tested, because the tests work on points in the world.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <ranges>

#include "platform/core/Runtime.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Widget.h"
#include "platform/ui/drawing/Painter.h"

namespace Branwick {
namespace {

std::vector<Canvas*> live;
std::uint64_t pass = 1;

// Nothing that Arrange calls may enable or disable a canvas, because that would change the list
// while it is being walked.
const FrameHook arranging{FramePhase::Layout, [] {
                              for (Canvas* canvas : live)
                                  canvas->Arrange();
                          }};

const Subscription overlay = Graphics::DrawingOverlay.Subscribe([](FlatBatch& batch) {
    for (const Canvas* canvas : Canvas::All())
        if (!canvas->InWorld)
            canvas->Draw(batch, nullptr);
});

const Subscription world = Graphics::DrawingWorld.Subscribe([](const Camera& camera, FlatBatch& batch) {
    for (const Canvas* canvas : Canvas::All())
        if (canvas->InWorld && (camera.Layers & MaskOf(canvas->Object().Layer())))
            canvas->Draw(batch, &camera);
});

void HitTree(Widget& widget, const Vec3& point, std::vector<Widget*>& hits) {
    if (widget.IgnoresPointer)
        return;
    const bool inside =
        (widget.Clips || widget.CatchesPointer) && widget.LocalRect().Contains(Vec2(widget.Object().ToLocal(point)));
    if (widget.Clips && !inside)
        return;
    // Later children are drawn over earlier ones, so they are asked first. The widget itself
    // follows its children, which are drawn over it.
    const auto& children = widget.VisibleChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        HitTree(**child, point, hits);
    if (widget.CatchesPointer && inside)
        hits.push_back(&widget);
}

// The painter is taken by value: what Enter and ClipTo do to it reaches the widget's descendants
// but not its siblings.
void DrawTree(Widget& widget, Painter painter) {
    if (!painter.Enter(widget))
        return;
    if (Graphic* graphic = widget.OwnGraphic(); graphic && graphic->IsEnabled() && painter.Shows(widget.LocalRect()))
        graphic->PaintOrKeep(painter, widget);
    // Clipping starts after the widget's own graphic is painted, so it limits only the children.
    if (widget.Clips)
        painter.ClipTo(widget.LocalRect());
    for (Widget* child : widget.VisibleChildren())
        DrawTree(*child, painter);
}

}

void Canvas::OnEnable() {
    live.push_back(this);
    Arrange();
}

void Canvas::OnDisable() {
    std::erase(live, this);
}

std::vector<Canvas*> Canvas::All() {
    const Camera* camera = Camera::Main();
    const auto rank = [camera](const Canvas* canvas) {
        const float depth = canvas->InWorld && camera ? camera->WorldToScreen(canvas->Object().Position()).z : 0;
        // False sorts before true, so canvases in the world come before those on the screen.
        // Within each group a lower Order comes first, then a greater depth: at equal Order, depth
        // 10 gives -10 and is drawn before depth 5. Full ties stay in the order in which they were
        // enabled.
        return std::tuple(!canvas->InWorld, canvas->Order, -depth);
    };
    std::vector<Canvas*> canvases = live;
    std::ranges::stable_sort(canvases, {}, rank);
    return canvases;
}

std::uint64_t Canvas::Pass() {
    return pass;
}

float Canvas::ReferenceFit() {
    // A screen of 1920 by 1080 gives 2 and 1.5. The smaller one, 1.5, leaves a canvas of 1280 by
    // 720 units, so neither side falls below the reference.
    const Vec2 fit = Screen::Size() / ReferenceSize;
    return std::min(fit.x, fit.y);
}

float Canvas::PixelsPerUnit() const {
    return ScaleFactor.value_or(ReferenceFit() * Zoom);
}

Widget& Canvas::Root() const {
    return Object().FindOrAdd<Widget>();
}

void Canvas::Arrange() {
    ++pass;
    Widget& root = Root();
    if (InWorld) {
        root.Arrange(root.Measure(ReferenceSize.x));
        return;
    }
    // With its pivot in the lower left corner, the root's origin is that of the screen. The scale
    // turns units into pixels, so the size has to be divided by the same factor.
    root.Pivot = Vec2(0);
    Object().SetLocalScale(PixelsPerUnit());
    root.Arrange(Screen::Size() / PixelsPerUnit());
}

void Canvas::Hit(const Vec2& screenPoint, std::vector<Widget*>& hits) const {
    if (const auto point = FromScreen(screenPoint))
        HitTree(Root(), *point, hits);
}

const Camera* Canvas::PointerCamera() const {
    return EventCamera ? EventCamera.Get() : Camera::Main();
}

Vec2 Canvas::ToScreen(const Vec3& point) const {
    const Camera* camera = InWorld ? PointerCamera() : nullptr;
    return Vec2(camera ? camera->WorldToScreen(point) : point);
}

std::optional<Vec3> Canvas::FromScreen(const Vec2& screenPoint) const {
    if (!InWorld)
        return Vec3(screenPoint, 0);
    const Camera* camera = PointerCamera();
    if (!camera)
        return std::nullopt;
    const Ray ray = camera->ScreenRay(screenPoint);
    // The plane has no edges. Whether the point lies on a widget is left to HitTree.
    const auto distance = Plane::Through(Object().Position(), Object().Forward()).Intersect(ray);
    return distance ? std::optional(ray.PointAt(*distance)) : std::nullopt;
}

void Canvas::Draw(FlatBatch& batch, const Camera* camera) const {
    if (!camera) {
        DrawTree(Root(), Painter::OnScreen(batch));
        return;
    }
    const Vec3 centre = Object().Position();
    const Vec3 seen = camera->WorldToScreen(centre);
    // Projecting a second point, one unit to the camera's right, tells how large a unit looks at
    // the canvas's distance.
    const float pixelsPerWorldUnit =
        glm::distance(Vec2(seen), Vec2(camera->WorldToScreen(centre + camera->Object().Right())));
    // The full diagonal is used because the pivot may lie in a corner. A root of 400 by 300 at
    // scale 0.01 and 100 pixels per world unit reaches 500 pixels, and is skipped once its
    // position is further than that outside the screen.
    const float reach = glm::length(Root().Size()) * Object().Scale().x * pixelsPerWorldUnit;
    if (seen.z <= 0 || !Rect{Vec2(-reach), Screen::Size() + reach}.Contains(Vec2(seen)))
        return;
    batch.SetDepthTested(DepthTested);
    DrawTree(Root(), Painter::InWorld(batch, pixelsPerWorldUnit));
}

}
