/*
 * Show only stores the source; a later OnUpdate requests the texture once, when IsOnScreen first
 * holds, and the callback puts it into the Image.
 */
#include "front_end/workshop/PreviewPicture.h"

#include <cmath>

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Widget.h"

namespace Branwick::inline Menu {
namespace {

// Rectangles that do not meet give a negative size: 0 to 10 and 20 to 30 give 20 to 10, a width of
// -10, which IsOnScreen rejects.
Rect Intersection(const Rect& a, const Rect& b) {
    return {glm::max(a.Min, b.Min), glm::min(a.Max, b.Max)};
}

}

void PreviewPicture::Show(std::shared_ptr<IWorkshopPreview> source) {
    Object().Get<Image>().Picture = {};
    _asking = std::make_shared<Asking>();
    _awaited = std::move(source);
}

void PreviewPicture::OnUpdate() {
    if (!_awaited || !IsOnScreen())
        return;
    const Vec2 size = glm::ceil(Object().Get<Widget>().ScreenRect().Size());
    // Emptied before the call, so the request is not repeated each frame.
    std::exchange(_awaited, nullptr)
        ->GetTexture(
            static_cast<int>(size.x), static_cast<int>(size.y),
            _asking->WhileAlive([this](const TextureRef& picture) { Object().Get<Image>().Picture = picture; }));
}

bool PreviewPicture::IsOnScreen() const {
    const Widget& widget = Object().Get<Widget>();
    const Canvas* canvas = widget.OwnCanvas();
    if (!canvas)
        return false;
    // Every rectangle is measured against the same canvas, or they could not be intersected.
    Rect shown = Intersection(widget.ScreenRect(canvas), canvas->Root().ScreenRect(canvas));
    for (const SceneObject* above = Object().Parent(); above; above = above->Parent())
        if (const Widget* clipping = above->Find<Widget>(); clipping && clipping->Clips)
            shown = Intersection(shown, clipping->ScreenRect(canvas));
    return shown.Width() > 0 && shown.Height() > 0;
}

}
