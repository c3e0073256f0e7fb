/*
 * Announces the current gamepad model whenever a pad connects or disconnects or a setting changes,
 * so listeners need only one event.
 */
#include "track_input/gamepad/GamepadInfo.h"

#include "platform/input/Gamepad.h"
#include "scene/settings/SettingsState.h"

namespace Branwick::inline Client {
namespace {

void Announce() {
    GamepadInfo::AvailabilityChanged().Raise(GamepadInfo::GamepadModel());
}

const Subscription connectionChanged = Gamepad::ConnectionChanged().Subscribe(Announce);
const Subscription settingsChanged = SettingsState::OnSettingsChange.Subscribe(Announce);

}

GamepadModel GamepadInfo::GamepadModel() {
    return GamepadModel::N_A;
}

Event<GamepadModel>& GamepadInfo::AvailabilityChanged() {
    // Built on first use, so a subscriber in another file can reach it during static
    // initialisation, whatever the order.
    static Event<Client::GamepadModel> event;
    return event;
}

}
