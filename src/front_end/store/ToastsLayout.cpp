#include "front_end/store/Toasts.h"

#include <algorithm>

#include "platform/store/StoreSdk.h"
#include "platform/ui/Layout.h"
#include "platform/ui/NoticeSpot.h"
#include "utility/animation/Tweener.h"

namespace Branwick::inline Menu {
namespace {

constexpr int AboveEverything = 1000;
constexpr float ShownFor = 2.5f;
/// A long notice, such as one that names a file, stays for as long as it takes to read.
constexpr float SecondsPerCharacter = 0.08f;
constexpr float FadeTime = 0.3f;
/// Of the toast's lower edge above the screen's, over the bars along it.
constexpr float Raised = 96;

}

void Toasts::Install() {
    SceneObject& object = SceneObject::Create("Toasts");
    object.KeepAcrossScenes();
    object.Add<Toasts>();
}

void Toasts::OnWake() {
    ToastUtils::ToastRequested.Subscribe(*this, [this](const std::string& text) {
        StopRoutines();
        StartRoutine(Show(text));
    });
}

// A screen may be shown or hidden while the toast is, and the window may change its shape.
void Toasts::OnLateUpdate() {
    if (!_shown)
        return;
    const NoticeSpot* spot = NoticeSpot::Current();
    const Widget* place = spot ? spot->Object().Find<Widget>() : nullptr;
    if (place && place->Size() != Vec2(0)) {
        _shown->Pivot = Anchor::Center;
        _shown->SetScreenPosition(place->ScreenRect().Center());
    } else {
        _shown->Pivot = Anchor::Bottom;
        _shown->Position = {0, Raised};
    }
}

Routine Toasts::Show(std::string text) {
    for (SceneObject* last : Object().Children())
        last->Destroy();
    const Layout root(Object().CreateChild("Canvas"));
    root.IgnorePointer().Attach<Canvas>().Order = AboveEverything;
    const Layout toast = root.Pill("Toast").Pad(24, 12).Tint(Theme::Ink).At(Anchor::Bottom, {0, Raised});
    toast.Text("Text", text).Tint(Theme::OnAccent);
    _shown = *toast.operator->();
    OnLateUpdate();

    const auto characters = std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; });
    co_await RealSeconds(std::max(ShownFor, static_cast<float>(characters) * SecondsPerCharacter));
    Tweener fade(
        FadeTime, [&](float t) { toast->Opacity = 1 - t; }, nullptr, true);
    co_await fade;
    root.Object().Destroy();
}

}
