#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Sprite.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Branwick::inline Keel {

/// A flip-book, shown in game time by its object's `Image` or, without one, by its `SpriteRenderer`. The renderer can
/// only show frames that are textures, not icons.
class AnimatedSprite : public Component {
public:
    enum class PlayMode { Once, Loop, OnceReversed, LoopReversed };

    /// Keeps a routine waiting until a run has ended or been stopped.
    class WaitAnimationFinishedYeldInstruction final : public Wait {
    public:
        explicit WaitAnimationFinishedYeldInstruction(AnimatedSprite& sprite) : _sprite(sprite) {}
        bool KeepWaiting() override { return _sprite && !_sprite->Finished(); }

    private:
        Handle<AnimatedSprite> _sprite;
    };

    /// Starts over; the picture changes with the next update. The wait is a value, so it may outlive the animation.
    WaitAnimationFinishedYeldInstruction Play(PlayMode mode);
    WaitAnimationFinishedYeldInstruction Play() { return Play(Mode); }
    void Stop();
    /// Shows the first frame of the range, and neither starts nor stops anything.
    void Rewind();

    bool Paused() const { return _paused; }
    /// Pausing also calls off the automatic start.
    void SetPaused(bool paused);
    bool Finished() const { return _finished; }
    bool IsPlaying() const { return !_finished; }
    /// Seconds since the last `Play`.
    float Time() const { return _time; }

    Branwick::Sprite Sprite() const;
    void SetSprite(const Branwick::Sprite& sprite);

    std::vector<Branwick::Sprite> Frames;
    float FramesPerSecond = 30;
    bool PlayAutomatically = true;
    PlayMode Mode = PlayMode::Once;
    /// The range to play, in either order; all frames unless set.
    std::optional<int> StartFrame;
    std::optional<int> EndFrame;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void ShowFrame(std::int64_t frame);

    bool _paused = true;
    bool _finished = false;
    float _time = 0;
};

}  // namespace Branwick::inline Keel
