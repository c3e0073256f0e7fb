#include "track_input/panels/TrackPanelsLayout.h"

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
}

void PinOver(Widget& panel, const Vec3& point) {
    const float pixelsPerUnit = panel.OwnCanvas()->PixelsPerUnit();
    const float scale = panel.Object().LocalScale().x * pixelsPerUnit;
    const Vec2 reach = Reach * scale + Vec2(0, GameCanvasVC::HudHeight * pixelsPerUnit);
    Vec2 wanted = CameraVC::Main().WorldToScreen(point);
    // With no room above the point, the panel hangs as far below it.
    if (wanted.y + reach.y > Screen::Size().y)
        wanted.y -= (Reach.y + Lift) * scale;
    panel.SetScreenPosition(glm::max(glm::min(wanted, Screen::Size() - reach), Vec2(reach.x, 0)));
}

}
}
