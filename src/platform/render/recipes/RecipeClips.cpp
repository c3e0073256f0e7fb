/*
 * Turns motion options and key lines into the tracks of named clips. IndexOf finds a clip or makes
 * it with defaults, so motions may come before or after the line that sets their clip's length.
 * This works because key times stay between 0 and 1 until Finish multiplies them by the final
 * length.
 */
#include "platform/render/recipes/RecipeClips.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Numbers.h"
#include "platform/render/recipes/BakedModel.h"
#include "platform/render/recipes/RecipeLine.h"

namespace Branwick {
namespace {

constexpr float DefaultLoopSeconds = 2;
constexpr int KeysPerWave = 16;
constexpr int MaxWaves = 16;

Vec3 AxisNamed(const std::string& name) {
    if (name != "x" && name != "y" && name != "z")
        throw RecipeError(fmt::format("\"{}\" is not an axis", name));
    return {name == "x", name == "y", name == "z"};
}

ClipChannel ChannelNamed(const std::string& name) {
    if (name == "move")
        return ClipChannel::Position;
    if (name == "turn")
        return ClipChannel::Rotation;
    if (name == "size")
        return ClipChannel::Scale;
    throw RecipeError(fmt::format("\"{}\" is not one of move, turn, size", name));
}

// The waves are rounded to a whole number so that the last key meets the first and a loop has no
// jump. For 2.4 waves there are 2, with 33 keys; key 4 stands at time 0.125 and 90 degrees, the
// first peak.
Keyframes<Vec3> Wave(const Vec3& sine, const Vec3& cosine, float waves) {
    const int keyCount = std::clamp(RoundToInt(waves), 1, MaxWaves) * KeysPerWave;
    Keyframes<Vec3> values;
    for (int i = 0; i <= keyCount; ++i) {
        const float angle = 2 * Pi * static_cast<float>(i) / KeysPerWave;
        values.Keys.push_back(
            {static_cast<float>(i) / static_cast<float>(keyCount), sine * std::sin(angle) + cosine * std::cos(angle)});
    }
    return values;
}

ClipTrack TrackOf(const std::string& node, const RecipeOption& motion, const Vec3& stretch) {
    // Rotations are kept as angles in degrees, so two keys are enough for whole turns: a count of
    // 2 runs from 0 to 720.
    if (motion.Name == "spin")
        return {
            node, ClipChannel::Rotation, {{0, Vec3()}, {1, AxisNamed(motion.Text(0)) * 360.f * motion.Number(1, 1)}}};
    if (motion.Name == "swing")
        return {node, ClipChannel::Rotation,
                Wave(AxisNamed(motion.Text(0)) * motion.Number(1), {}, motion.Number(2, 1))};
    if (motion.Name == "slide")
        return {node, ClipChannel::Position, Wave(motion.Vector(0) * stretch, {}, motion.Number(3, 1))};
    // What remains is "crank", as callers let through only what IsMotion accepts. The part circles
    // its resting place, starting above it and passing in front a quarter of the way round.
    const Vec3 radius = stretch * motion.Number(0);
    return {node, ClipChannel::Position, Wave(Axis::Forward * radius, Axis::Up * radius, 1)};
}

}

bool RecipeClips::IsMotion(const RecipeOption& option) {
    return option.Name == "spin" || option.Name == "swing" || option.Name == "slide" || option.Name == "crank";
}

void RecipeClips::AddMotion(const std::string& node, const RecipeOption& motion, const Vec3& stretch) {
    // The open clip is left alone, so a motion between key lines does not divert the keys that
    // follow.
    const size_t clip = IndexOf(BakedModel::DefaultClipName);
    _clips[clip].Tracks.push_back(TrackOf(node, motion, stretch));
}

void RecipeClips::Open(const RecipeLine& line) {
    const bool loops = line.Kind == "loop";
    _openClip = loops && line.Words.empty() ? std::string(BakedModel::DefaultClipName) : line.Word(0);
    // Opening a clip again changes its length and looping but keeps its tracks. A spin added
    // earlier under the default 2 seconds thus takes 4 after a "loop" line of 4.
    const size_t index = IndexOf(_openClip);
    AnimationClip& clip = _clips[index];
    clip.Loops = loops;
    clip.Length = line.Scalar(0);
    if (clip.Length <= 0)
        throw RecipeError("a clip's length must be above 0");
}

void RecipeClips::AddKeys(const RecipeLine& line, const Vec3& stretch) {
    if (_openClip.empty())
        throw RecipeError("keys need a \"clip\" or \"loop\" line before them");

    ClipTrack track{line.Word(0), ChannelNamed(line.Word(1)), {}};
    for (const std::vector<float>& key : line.Tuples) {
        if (key.size() != 2 && key.size() != 4)
            throw RecipeError("a key is time:x,y,z or time:value");
        // A time equal to the one before is accepted.
        if (key[0] < track.Values.EndTime() || key[0] > 1)
            throw RecipeError("key times must rise from 0 to 1");
        // A single value goes to all three axes, which makes an even "size" key short to write.
        const Vec3 value = key.size() == 2 ? Vec3(key[1]) : Vec3(key[1], key[2], key[3]);
        // Only positions are distances; angles and size factors do not depend on the scale round
        // the node.
        track.Values.Keys.push_back({key[0], track.Channel == ClipChannel::Position ? value * stretch : value});
    }
    const size_t clip = IndexOf(_openClip);
    _clips[clip].Tracks.push_back(std::move(track));
}

// Moves the clips out, so it can be called only once, after the last line.
std::vector<ClipRef> RecipeClips::Finish() {
    std::vector<ClipRef> clips;
    for (AnimationClip& clip : _clips) {
        for (ClipTrack& track : clip.Tracks)
            for (auto& key : track.Values.Keys)
                key.Time *= clip.Length;
        clips.push_back(std::make_shared<const AnimationClip>(std::move(clip)));
    }
    return clips;
}

size_t RecipeClips::IndexOf(std::string_view clipName) {
    // An index rather than a reference, because adding a clip may move the others in memory. If
    // nothing is found, it equals the old size, which is where the new clip lands.
    const auto index = static_cast<size_t>(std::ranges::find(_clips, clipName, &AnimationClip::Name) - _clips.begin());
    if (index == _clips.size())
        _clips.push_back({std::string(clipName), DefaultLoopSeconds, true, {}});
    return index;
}

}
