/*
 * Each component subscribes or fires in its start or wake hook and passes the call on to what it
 * was given.
 */
#include "scene/Relays.h"

#include "platform/core/SceneObject.h"
#include "platform/io/Links.h"
#include "platform/render/animation/ClipPlayer.h"
#include "platform/ui/controls/Button.h"

namespace Branwick {

void URLButton::OnStart() {
    Object().Get<Button>().Clicked.Subscribe(*this, [this] { OpenURL(); });
}

void URLButton::OpenURL() const {
    Links::Open(_uRL);
}

void VersionSelector::OnWake() {
    if (_chinaEvent)
        _chinaEvent();
}

void RunEventFromAnimation::OnWake() {
    if (ClipPlayer* player = Object().Find<ClipPlayer>())
        player->CueReached.Subscribe(*this, [this](int index) { RunEvent(index); });
}

void RunEventFromAnimation::RunEvent(int index) const {
    // at() throws for a negative index too, since it turns into a huge unsigned one.
    if (const std::function<void()> event = AnimationEvents.at(index))
        event();
}

}
