/*
 * Fades the selector frame in and out and eases it towards the card of the next train. The card's
 * position is read anew in each late update, so the frame also follows a card that moves.
 */
#include "interface/depot/DepotSelectorVC.h"

#include "interface/depot/DepotTrainVC.h"
#include "platform/core/Clock.h"
#include "utility/animation/Easing.h"

namespace Branwick::inline UI {
namespace {

constexpr float Duration = 0.5f;

}

void DepotSelectorVC::PropertyChanged(ModelProperty<int>& nextTrain, BWModel&) {
    // Stores the new id while comparing the old one, so a repeated notification does not restart
    // the glide.
    if (std::exchange(_trainId, nextTrain.V()) == nextTrain.V())
        return;
    const Widget& frame = Object().Get<Widget>();
    _start = frame.Position;
    // An invisible frame starts with its time already used up and so appears in place.
    _secondsUnderway = frame.Opacity > 0 ? 0 : Duration;
}

void DepotSelectorVC::OnLateUpdate() {
    Widget& frame = Object().Get<Widget>();
    frame.Opacity = MoveTowards(frame.Opacity, _trainId >= 0 ? 1 : 0, Clock::RealDelta() / Duration);
    _secondsUnderway += Clock::RealDelta();
    // Without a matching card the frame keeps its position and only its opacity goes on changing.
    if (const DepotTrainVC* card = DepotTrainVC::Find(_trainId)) {
        const Vec2 target =
            Vec2(card->Object().LocalPosition()) - Object().Parent()->Get<Widget>().LocalRect().Center();
        frame.Position = Lerp(_start, target, Easing::ExpoEaseOut(_secondsUnderway, 0, 1, Duration));
    }
}

}
