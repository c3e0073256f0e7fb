// The root component of a locomotive: its wheels, rods and running sound follow its speed.
#pragma once

#include <vector>

#include "platform/audio/SoundPlayer.h"
#include "platform/render/animation/ClipPlayer.h"
#include "scene/objects/IdentifiedBehaviour.h"
#include "scene/templates/Templates.h"

namespace Branwick::inline Client {

class Smoke;

class EngineObject final : public IdentifiedBehaviour {
public:
    explicit EngineObject(const EngineTemplate& source) : IdentifiedBehaviour(source.PrefabId), _source(source) {}

    const EngineParameters& Parameters() const { return _source.Parameters; }
    const std::string& Icon() const { return _source.Icon; }
    /// One for each chimney.
    const std::vector<Client::Smoke*>& Smoke() const { return _smoke; }

    /// 1 is full speed in a game at normal speed.
    void SetAnimationSpeed(float speed);

protected:
    void OnWake() override;
    void OnUpdate() override { TuneSound(); }

private:
    void TuneSound();

    const EngineTemplate& _source;
    Handle<ClipPlayer> _animation;
    Handle<SoundPlayer> _audio;
    std::vector<Client::Smoke*> _smoke;
    float _speed = 0;
};

}
