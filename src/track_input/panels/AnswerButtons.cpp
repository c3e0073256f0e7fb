/*
 * Shows the accept and cancel buttons over their subject while an answer is awaited, and passes
 * their clicks on to Accept and Cancel. Visibility, pointer handling and position are all worked
 * out again on each late update.
 */
#include "track_input/panels/AnswerButtons.h"

#include "scene/settings/Hotkey.h"
#include "track_input/panels/TrackPanelsLayout.h"
#include "track_input/pointer/InputController.h"

namespace Branwick::inline Client {

AnswerButtons::AnswerButtons(Button& accept, Button& cancel) : _accept(accept), _cancel(cancel) {
    accept.Clicked.Subscribe(*this, [this] { Accept(); });
    cancel.Clicked.Subscribe(*this, [this] { Cancel(); });
}

void AnswerButtons::OnLateUpdate() {
    const std::optional<Vec3> subject = Subject();
    const bool visible = subject && WaitsForAnswer() && !Hotkey::Suspend();
    const auto isAllowed = [this](BuildRailsButtons button) {
        return _allowed == button || _allowed == BuildRailsButtons::Both;
    };
    AcceptButton().SetActive(visible && isAllowed(BuildRailsButtons::Accept));
    CancelButton().SetActive(visible && isAllowed(BuildRailsButtons::Cancel));

    // A finger that is drawing would stall on the very buttons that follow it.
    Widget& panel = Object().Get<Widget>();
    panel.IgnoresPointer = InputController::IsWorldPress() && Pointer::IsHeld();
    // Without a subject the buttons are already hidden, so the panel simply keeps its last place.
    if (subject)
        TrackPanelsLayout::PinOver(panel, *subject, Heading());
}

}
