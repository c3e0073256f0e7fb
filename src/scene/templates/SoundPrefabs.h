// The game's one-shot sounds.
#pragma once

#include "platform/audio/SoundClip.h"

namespace Branwick::inline Client {

/// Stands in for a SoundRef, and reads the file when it is first played.
class SoundPrefab {
public:
    // Implicit, so that a member can be initialised with = and a literal. A std::string parameter
    // would not allow that, as it would take two conversions.
    SoundPrefab(const char* name) : _name(name) {}

    const SoundRef& Clip() const {
        // Later calls return the clip kept here; while it is still empty, each call tries to load
        // it again.
        if (!_clip)
            _clip = SoundClip::Load(_name);
        return _clip;
    }
    operator const SoundRef&() const { return Clip(); }

private:
    // The text is not copied and must outlast this object, as a string literal does.
    const char* _name;
    // Mutable, because a sound reached through a const registry is also loaded on first use.
    mutable SoundRef _clip;
};

// Building this only stores the names, so a registry can be made without reading a sound file.
struct SoundPrefabs {
    SoundPrefab TrainIn = "TrainIn";
    SoundPrefab TrainOut = "TrainOut";
    SoundPrefab MoneyAdd = "MoneyAdd";
    SoundPrefab MoneyReduce = "MoneyReduce";
    SoundPrefab MoneyNotEnough = "MoneyNotEnough";
    SoundPrefab Click = "Click";
    SoundPrefab Popup = "Popup";
    SoundPrefab JunctionSwitch = "JunctionSwitch";
    SoundPrefab Rails = "Rails";
    SoundPrefab ChallengePass = "ChallengePass";
    SoundPrefab ChallengeFail = "ChallengeFail";
    SoundPrefab Explosion = "Explosion";
    SoundPrefab VolcanoExplosion = "VolcanoExplosion";
    SoundPrefab ArtificialIsland = "ArtificialIsland";
    SoundPrefab DrawBridge = "DrawBridge";
    SoundPrefab Meteorite = "Meteorite";
    SoundPrefab RocketLaunch = "RocketLaunch";
    SoundPrefab TrainScheduled = "TrainScheduled";
    SoundPrefab TrainEmergency = "TrainEmergency";
    SoundPrefab TrainBreak = "TrainBreak";
};

}
