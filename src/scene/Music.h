// Applies the stored volumes, plays random tracks one after another, and mutes the game while it is in the background.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/SoundPlayer.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace Branwick::inline Client {

class Music final : public Component {
public:
    /// The names of clips under "Music/".
    std::vector<std::string> Playlist{"Meadow", "Branchline", "Lanterns"};

    /// A volume slider's value, from 0 to 1, as a level of the mixer.
    static float ToDecibel(float value);
    /// Sets the mixer from the preferences "Options:Sound" and "Options:Music".
    static void ApplyStoredVolumes();

    /// For the menus: leaves exactly one player, making one that outlives the scene when there is none.
    static void KeepOnePlayer();

private:
    void OnWake() override;
    void OnUpdate() override;
    Routine NextTrack();

    Handle<SoundPlayer> _source;
    RoutineHandle _fetch;
};

}
