/*
 * Moves one timeline on by the clock times Speed, applying the tracks before the cues that have
 * come due.
 */
#include "platform/render/animation/Animator.h"

#include "platform/core/Clock.h"

#include <algorithm>

namespace Branwick {

void Animator::AddTrack(Curve curve, std::function<void(float)> apply) {
    apply(curve.At(_time));
    _tracks.push_back({std::move(curve), std::move(apply)});
}

void Animator::AddCue(float time, std::function<void()> action) {
    // Cues of equal time stay in the order they were added.
    _cues.insert(std::ranges::upper_bound(_cues, time, {}, &Cue::Time), {time, std::move(action)});
}

void Animator::OnUpdate() {
    if (Speed <= 0)
        return;
    _time += Clock::Delta() * Speed;
    for (const Track& track : _tracks)
        track.Apply(track.Values.At(_time));

    while (!_cues.empty() && _cues.front().Time <= _time) {
        // Taken off the list before it runs, since an action may itself add cues.
        const auto action = std::move(_cues.front().Action);
        _cues.erase(_cues.begin());
        action();
    }
}

}  // namespace Branwick
