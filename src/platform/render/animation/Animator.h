#pragma once

#include "platform/core/Component.h"
#include "platform/render/animation/Curve.h"

#include <functional>
#include <vector>

namespace Branwick {

/// A timeline that runs once, for staged scenes such as the splash: curves that drive anything, and cues that call
/// something. It holds its first frame until it is given a speed.
class Animator : public Component {
public:
    /// `apply` gets the curve's value at once and whenever the time moves.
    void AddTrack(Curve curve, std::function<void(float)> apply);
    /// `action` is called once, when the timeline runs past that time.
    void AddCue(float time, std::function<void()> action);

    float Time() const { return _time; }

    float Speed = 0;

protected:
    void OnUpdate() override;

private:
    struct Track {
        Curve Values;
        std::function<void(float)> Apply;
    };
    struct Cue {
        float Time;
        std::function<void()> Action;
    };

    std::vector<Track> _tracks;
    /// Those still to come, earliest first.
    std::vector<Cue> _cues;
    float _time = 0;
};

}  // namespace Branwick
