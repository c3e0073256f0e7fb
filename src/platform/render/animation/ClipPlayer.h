#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/render/animation/AnimationClip.h"

#include <string_view>
#include <vector>

namespace Branwick {

/// Plays one of a model's clips at a time on the named nodes below its object, in game time.
class ClipPlayer : public Component {
public:
    /// The first clip is the default one.
    explicit ClipPlayer(std::vector<ClipRef> clips = {}, bool playAutomatically = true);

    const std::vector<ClipRef>& Clips() const { return _clips; }
    ClipRef FindClip(std::string_view name) const;
    /// The clip playing or last played; at first the default.
    const ClipRef& Clip() const { return _clip; }
    /// Stops, and makes this the clip that `Play` plays. It need not be one of `Clips`.
    void SetClip(ClipRef clip);

    /// Goes on from where the clip is, or from its start when it had ended.
    void Play();
    /// Starts that clip unless it is the one playing. False when there is none of that name.
    bool Play(std::string_view name);
    /// Also rewinds; the nodes stay as they are.
    void Stop();
    void Rewind() { SetTime(0); }
    /// Poses the nodes for the current time, now.
    void Sample();
    /// A clip that does not loop stops by itself on its last frame.
    bool IsPlaying() const { return _playing; }

    /// Seconds into the clip; it counts on through the loops.
    float Time() const { return _time; }
    void SetTime(float time) { _time = time; }
    /// The time in lengths of the clip.
    float NormalizedTime() const;

    /// 0 freezes the clip, still playing.
    float Speed = 1;
    /// Plays from the start whenever the component is enabled.
    bool PlayAutomatically;
    /// With the index of each cue that playing forwards passes.
    Event<int> CueReached;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnUpdate() override;

private:
    std::vector<ClipRef> _clips;
    ClipRef _clip;
    /// The node of each track of the clip; looked up on first need.
    std::vector<Handle<SceneObject>> _nodes;
    float _time = 0;
    bool _playing = false;
};

}  // namespace Branwick
