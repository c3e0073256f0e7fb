/*
 * Turns elapsed time into a frame number and puts that frame on the object's Image or
 * SpriteRenderer. Play resets the clock and both flags; each update then adds its delta, derives a
 * step and maps it by Mode into the frame range. A run in one of the Once modes ends itself
 * through Stop, after which updates no longer advance it.
 */
#include "utility/animation/AnimatedSprite.h"

#include "platform/core/Clock.h"
#include "platform/core/Numbers.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

#include <algorithm>

namespace Branwick::inline Keel {
namespace {

std::int64_t Wrap(std::int64_t value, std::int64_t count) {
    // The second modulo brings negative values into range: -1 of 5 gives -1, then 4. The count
    // must not be zero.
    return (value % count + count) % count;
}

}  // namespace

AnimatedSprite::WaitAnimationFinishedYeldInstruction AnimatedSprite::Play(PlayMode mode) {
    Mode = mode;
    _paused = _finished = false;
    _time = 0;
    return WaitAnimationFinishedYeldInstruction(*this);
}

void AnimatedSprite::Stop() {
    // Going through SetPaused also clears PlayAutomatically, so a Stop before OnStart keeps the
    // animation from starting.
    SetPaused(true);
    _finished = true;
}

void AnimatedSprite::Rewind() {
    _time = 0;
    ShowFrame(std::min(StartFrame.value_or(0), EndFrame.value_or(static_cast<int>(Frames.size()))));
}

void AnimatedSprite::SetPaused(bool paused) {
    _paused = paused;
    if (paused)
        PlayAutomatically = false;
}

Sprite AnimatedSprite::Sprite() const {
    if (const auto* image = Object().Find<Image>())
        return image->Picture;
    const auto* renderer = Object().Find<SpriteRenderer>();
    // The qualified name is needed because the member function Sprite hides the type.
    return renderer && renderer->Picture.Source ? Branwick::Sprite(renderer->Picture.Source, renderer->Picture.Uv)
                                                : Branwick::Sprite();
}

void AnimatedSprite::SetSprite(const Branwick::Sprite& sprite) {
    if (auto* image = Object().Find<Image>())
        image->Picture = sprite;
    else if (auto* renderer = Object().Find<SpriteRenderer>())
        renderer->Picture = {sprite.Picture, sprite.Uv};
}

void AnimatedSprite::OnStart() {
    if (PlayAutomatically)
        Play();
}

void AnimatedSprite::OnUpdate() {
    // Tested before the pause, so even a paused animation without frames blanks the picture.
    if (Frames.empty()) {
        SetSprite({});
        return;
    }
    if (FramesPerSecond <= 0 || _paused || _finished)
        return;

    _time += Clock::Delta();
    const auto [first, last] =
        std::minmax<std::int64_t>({StartFrame.value_or(0), EndFrame.value_or(static_cast<int>(Frames.size()) - 1)});
    std::int64_t step = RoundToInt(_time * FramesPerSecond);
    if (Mode == PlayMode::Loop || Mode == PlayMode::LoopReversed) {
        // For the range 2 to 6, step 6 wraps to 1: frame 3 forwards, frame 5 reversed.
        step = Wrap(step, last - first + 1);
    } else if (step >= last - first) {
        // Holding the step at the end lets a long delta still land on the closing frame, which is
        // shown below even though Stop has run.
        step = last - first;
        Stop();
    }
    ShowFrame(Mode == PlayMode::Once || Mode == PlayMode::Loop ? first + step : last - step);
}

void AnimatedSprite::ShowFrame(std::int64_t frame) {
    SetSprite(Frames.empty() ? Branwick::Sprite() : Frames[static_cast<std::size_t>(Wrap(frame, std::ssize(Frames)))]);
}

}  // namespace Branwick::inline Keel
