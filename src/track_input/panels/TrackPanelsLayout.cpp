#include "track_input/panels/TrackPanelsLayout.h"

#include <cmath>

#include "platform/core/Screen.h"
#include "platform/ui/Layout.h"
#include "scene/camera/CameraVC.h"
#include "scene/canvas/GameCanvasVC.h"
#include "scene/canvas/GivesWay.h"
#include "scene/settings/ScreenSizeTypeChanger.h"
#include "track_input/panels/DestroyButtons.h"
#include "track_input/panels/GameRailsPainerVC.h"
#include "track_input/panels/PainterButtons.h"

namespace Branwick::inline Client {
namespace TrackPanelsLayout {
namespace {

/// Above the point, clear of the finger and of the next few cells.
constexpr float Lift = 38;
constexpr float PriceHeight = 32;
/// What has to stay on the screen: to each side of the point, and above it.
constexpr Vec2 Reach{Theme::Target + Theme::Gap, Lift + PriceHeight + Theme::Gap + Theme::Target};

/// Where a panel pinned over the end of something laid that way stands beside it, off to one side and a little back,
/// so that the end and whatever lies ahead of it stay in sight: on the side that has room for it, the upper one when
/// both have. None when the direction is lost to the camera's angle.
std::optional<Vec2> Beside(const Vec3& point, const Vec3& along, float scale, Vec2 lowest, Vec2 highest) {
    // Between the panel's nearest edge and the point, in units.
    constexpr float Clearance = 18;
    constexpr float Back = 0.5f;
    const Vec2 screenPoint = CameraVC::Main().WorldToScreen(point);
    const Vec2 ahead = Vec2(CameraVC::Main().WorldToScreen(point + along)) - screenPoint;
    if (glm::length(ahead) < 1e-3f)
        return std::nullopt;
    const Vec2 heading = glm::normalize(ahead);
    const Vec2 halfSize = Vec2(Reach.x, (Reach.y - Lift) / 2) * scale;
    const Vec2 middleAbove(0, (Reach.y + Lift) / 2 * scale);

    std::optional<Vec2> best;
    bool bestFits = false;
    for (const Vec2& side : {Vec2(-heading.y, heading.x), Vec2(heading.y, -heading.x)}) {
        const Vec2 away = glm::normalize(side - heading * Back);
        const float reach = std::abs(away.x) * halfSize.x + std::abs(away.y) * halfSize.y + Clearance * scale;
        const Vec2 place = screenPoint + away * reach - middleAbove;
        const bool fits =
            glm::all(glm::greaterThanEqual(place, lowest)) && glm::all(glm::lessThanEqual(place, highest));
        if (!best || (fits && !bestFits) || (fits == bestFits && place.y > best->y)) {
            best = place;
            bestFits = fits;
        }
    }
    return best;
}

Layout Holder(Layout layer, std::string name) {
    const Layout holder = layer.Add(std::move(name)).Size(0, 0);
    holder.Attach<ScreenSizeTypeChanger>(1.0f);
    holder.Attach<GivesWay>();
    return holder;
}

Layout Price(Layout holder) {
    const Layout pill = holder.Pill("Price").Height(PriceHeight).At(Anchor::Bottom, {0, Lift}).IgnorePointer().Hidden();
    pill.Text("Value").Bold().OneLine();
    return pill;
}

Layout Answer(Layout holder, std::string name, Sprite icon, ButtonKind kind, float side) {
    const Vec2 place(side * (Theme::Target + Theme::Gap) / 2, Reach.y - Theme::Target);
    return holder.IconButton(std::move(name), std::move(icon), kind)
        .At(Anchor::Bottom, place)
        .Radius(Theme::Round)
        .Shadow()
        .Hidden();
}

template <class Buttons>
Buttons& AddAnswers(Layout holder, const std::string& subject) {
    const Layout accept = Answer(holder, "Accept" + subject, "ui/Check", ButtonKind::Good, 1);
    const Layout cancel = Answer(holder, "Cancel" + subject, "ui/Close", ButtonKind::Danger, -1);
    return holder.Attach<Buttons>(accept.Get<Button>(), cancel.Get<Button>());
}

}

void Build(GameCanvasVC& canvas) {
    const Layout layer(*canvas.ToolsLayer);
    const Layout price = Holder(layer, "TrackPrice");
    canvas.GameRailsPainer = price.Attach<GameRailsPainerVC>(Price(price)["Value"].Get<Label>());
    const Layout buttons = Holder(layer, "PainterButtons");
    AddAnswers<PainterButtons>(buttons, "Track");
    // The price is pinned on its own, and the buttons must not cover it as they give way to a marker.
    buttons.Get<GivesWay>().AlsoClearOf = {price.Object()};

    const Layout demolition = Holder(layer, "DestroyButtons");
    AddAnswers<DestroyButtons>(demolition, "Demolition").Price = Price(demolition)["Value"];
    // In demolition the price is the fee of what lies under the pointer, most often the cell of the batch's total; it
    // gives way to the total and its buttons, which must stay where the pointer is headed.
    price.Get<GivesWay>().AlsoClearOf = {demolition.Object()};
}

void PinOver(Widget& panel, const Vec3& point, const std::optional<Vec3>& along) {
    const float pixelsPerUnit = panel.OwnCanvas()->PixelsPerUnit();
    const float scale = panel.Object().LocalScale().x * pixelsPerUnit;
    const Vec2 reach = Reach * scale + Vec2(0, GameCanvasVC::HudHeight * pixelsPerUnit);
    const Vec2 lowest(reach.x, 0);
    const Vec2 highest = Screen::Size() - reach;
    Vec2 wanted = CameraVC::Main().WorldToScreen(point);
    if (const std::optional<Vec2> beside = along ? Beside(point, *along, scale, lowest, highest) : std::nullopt)
        wanted = *beside;
    // With no room above the point, the panel hangs as far below it.
    else if (wanted.y + reach.y > Screen::Size().y)
        wanted.y -= (Reach.y + Lift) * scale;
    panel.SetScreenPosition(glm::max(glm::min(wanted, highest), lowest));
}

}
}
