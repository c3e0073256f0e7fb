/*
 * Moves the clip's time on by the clock and Speed, poses the nodes that the tracks name, then
 * raises the cues passed in that step. Nodes are looked up at the first sampling and matched to
 * tracks by index, so a change of clip has to clear them. The time runs on through loops and is
 * folded into the clip's length only for sampling.
 */
#include "platform/render/animation/ClipPlayer.h"

#include "platform/core/Clock.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

namespace Branwick {
namespace {

void Pose(SceneObject& node, ClipChannel channel, const Vec3& value) {
    switch (channel) {
        case ClipChannel::Position: node.SetLocalPosition(value); break;
        case ClipChannel::Rotation: node.SetLocalEuler(value); break;
        case ClipChannel::Scale: node.SetLocalScale(value); break;
        case ClipChannel::Visible: node.SetActive(value.x >= 0.5f); break;
        case ClipChannel::Opacity:
            for (MeshRenderer* renderer : node.FindAllInChildren<MeshRenderer>(Inactive::Include))
                renderer->Tint = renderer->Tint.V().WithAlpha(value.x);
            break;
    }
}

// A step includes its start but not its end, so a cue on the border of two steps is raised once.
// In a loop, `due` is the cue's first repeat from `from` on: with length 2, a cue at 0.5 and a
// step from 2.4 to 2.6, it is 2.5. `ends` lets a cue on the very last frame through.
bool IsPassed(const AnimationClip& clip, const ClipCue& cue, float from, float to) {
    const bool repeats = clip.Loops && clip.Length > 0;
    const float due = repeats ? cue.Time + std::ceil((from - cue.Time) / clip.Length) * clip.Length : cue.Time;
    const bool ends = !clip.Loops && to >= clip.Length;
    return from <= due && (due < to || ends);
}

}  // namespace

ClipPlayer::ClipPlayer(std::vector<ClipRef> clips, bool playAutomatically)
    : PlayAutomatically(playAutomatically),
      _clips(std::move(clips)),
      _clip(_clips.empty() ? nullptr : _clips.front()) {}

ClipRef ClipPlayer::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(_clips, name, &AnimationClip::Name);
    return found == _clips.end() ? nullptr : *found;
}

void ClipPlayer::SetClip(ClipRef clip) {
    Stop();
    _clip = std::move(clip);
    _nodes.clear();
}

void ClipPlayer::Play() {
    if (!_clip)
        return;
    // Played backwards, an ended clip keeps its place, as it has nothing to play from 0.
    if (!_clip->Loops && _time >= _clip->Length && Speed >= 0)
        Rewind();
    _playing = true;
}

bool ClipPlayer::Play(std::string_view name) {
    const ClipRef clip = FindClip(name);
    if (!clip)
        return false;
    if (clip != _clip)
        SetClip(clip);
    Play();
    return true;
}

void ClipPlayer::Stop() {
    _playing = false;
    Rewind();
}

float ClipPlayer::NormalizedTime() const {
    return _clip && _clip->Length > 0 ? _time / _clip->Length : 0;
}

void ClipPlayer::Sample() {
    if (!_clip)
        return;
    if (_nodes.empty())
        for (const ClipTrack& track : _clip->Tracks)
            _nodes.emplace_back(track.Node.empty() ? &Object() : Object().FindDescendant(track.Node));

    const float time = _clip->Loops && _clip->Length > 0 ? Repeat(_time, _clip->Length) : _time;
    // A track whose node is not there is passed over, and the others still play.
    for (std::size_t i = 0; i < _nodes.size(); ++i)
        if (_nodes[i])
            Pose(*_nodes[i], _clip->Tracks[i].Channel, _clip->Tracks[i].Values.At(time));
}

void ClipPlayer::OnEnable() {
    if (PlayAutomatically)
        Play();
}

void ClipPlayer::OnUpdate() {
    if (!_playing)
        return;
    const float before = _time;
    _time += Clock::Delta() * Speed;
    // The clamp makes the sample below show exactly the frame at which the clip ends.
    if (!_clip->Loops && (_time < 0 || (_time >= _clip->Length && Speed > 0))) {
        _time = std::clamp(_time, 0.0f, _clip->Length);
        _playing = false;
    }
    Sample();

    // A handler may change the clip.
    const ClipRef clip = _clip;
    // A handler may also rewind, so the end of the step is kept apart from `_time`.
    const float after = _time;
    for (const ClipCue& cue : clip->Cues)
        if (IsPassed(*clip, cue, before, after))
            CueReached.Raise(cue.Index);
}

}  // namespace Branwick
