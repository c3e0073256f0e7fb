#pragma once

#include "platform/core/Math.h"
#include "platform/render/animation/Curve.h"

#include <memory>
#include <string>
#include <vector>

namespace Branwick {

/// What a track sets on its node. The first three are local and absolute.
enum class ClipChannel {
    Position,
    /// Euler angles in degrees, blended number by number, so 0 to 360 is a whole turn.
    Rotation,
    Scale,
    /// The node is active while x is at least one half.
    Visible,
    /// x is the alpha of the tint of the node's renderer.
    Opacity,
};

struct ClipTrack {
    /// The name of an object anywhere below the player's; empty for the player's own.
    std::string Node;
    ClipChannel Channel = ClipChannel::Position;
    Keyframes<Vec3> Values;
};

/// A moment of a clip at which its player raises `CueReached`.
struct ClipCue {
    float Time = 0;
    int Index = 0;
};

/// Keyframed movements of a model's named nodes, played by a `ClipPlayer`.
struct AnimationClip {
    std::string Name;
    /// Seconds.
    float Length = 1;
    bool Loops = false;
    std::vector<ClipTrack> Tracks;
    std::vector<ClipCue> Cues;
};

using ClipRef = std::shared_ptr<const AnimationClip>;

}  // namespace Branwick
