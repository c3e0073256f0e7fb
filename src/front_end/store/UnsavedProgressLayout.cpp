/*
 * Builds the question put to a player whose game runs beside another copy, and returns its root
 * object. That object's life is the state: WaitForTheOtherCopy loops while its handle to the root
 * holds.
 */
#include "front_end/FrontEndTexts.h"
#include "front_end/store/UnsavedProgress.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Layout.h"

namespace Branwick::inline Menu {
namespace {

/// Above the scenes, below the toasts.
constexpr int AboveTheScenes = 900;

}

SceneObject& UnsavedProgress::AskAboutTheOtherCopy() {
    const Layout root(Object().CreateChild("AnotherCopy"));
    root.Attach<Canvas>().Order = AboveTheScenes;
    const Layout card = root.Backdrop("Backdrop").Card("Card").Width(460).Pad(26);
    card.Title("Title", FrontEndTexts::AlreadyRunning);
    card.Text("Text", FrontEndTexts::AlreadyRunningNothingSaved);
    const Layout row = card.Row("Buttons").Along(Align::Center);
    row.TextButton("Quit", FrontEndTexts::Quit, ButtonKind::Primary).OnClick(*this, [] { Runtime::RequestQuit(); });
    // Captures the object and not the Layout, which is a local of this function.
    row.TextButton("PlayWithoutSaving", FrontEndTexts::PlayWithoutSaving).OnClick(*this, [object = &root.Object()] {
        object->Destroy();
    });
    return root.Object();
}

}
