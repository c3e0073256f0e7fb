/*
 * Checks frame-by-frame sprites and effects that return themselves to the pool. The sprites run at
 * one frame to a step, so what is shown after each step spells out the path through the range.
 */
#include "platform/render/SpriteRenderer.h"
#include "platform/render/animation/ClipPlayer.h"
#include "platform/ui/Image.h"
#include "support/RuntimeTest.h"
#include "utility/animation/AnimatedSprite.h"
#include "utility/animation/AutoStartAnimation.h"
#include "utility/scene/Pool.h"

namespace Branwick {
namespace {

using SpriteAnimationTest = RuntimeTest;
using PlayMode = AnimatedSprite::PlayMode;

/// One frame to a step; each frame's icon is its number.
AnimatedSprite& FlipBook() {
    auto& book = SceneObject::Create("Book").Add<Image>().Object().Add<AnimatedSprite>();
    book.Frames = {"0", "1", "2", "3", "4"};
    book.FramesPerSecond = 60;
    return book;
}

TEST_F(SpriteAnimationTest, EachModeWalksItsRange) {
    // The first step already leaves the starting frame, so Once begins with 1. Ends given in the
    // wrong order are swapped: Loop from 4 to 2 runs 2, 3, 4. An end past the last frame wraps
    // round: 3 to 6 covers 3, 4, 0, 1, and reversed it starts on 1 and shows 0, 4, 3, 1.
    const std::tuple<PlayMode, std::optional<int>, std::optional<int>, const char*, bool> cases[] = {
        {PlayMode::Once, {}, {}, "123444", true},
        {PlayMode::OnceReversed, 1, {}, "321111", true},
        {PlayMode::Loop, 4, 2, "342342", false},
        {PlayMode::LoopReversed, 3, 6, "043104", false},
    };
    for (const auto& [mode, start, end, expected, ends] : cases) {
        AnimatedSprite& book = FlipBook();
        book.StartFrame = start;
        book.EndFrame = end;
        auto wait = book.Play(mode);
        std::string shown;
        for (int i = 0; i < 6; ++i) {
            Step();
            shown += book.Sprite().Icon;
        }
        EXPECT_EQ(shown, expected);
        // The wait ends for the modes that play once; a loop keeps its waiter for good.
        EXPECT_EQ(wait.KeepWaiting(), !ends) << expected;
    }
}

TEST_F(SpriteAnimationTest, PausedItStaysOnItsFrameAndWithoutFramesItShowsNothing) {
    auto& renderer = SceneObject::Create("Book").Add<SpriteRenderer>();
    auto& book = renderer.Object().Add<AnimatedSprite>();
    book.Frames = {MakeTexture(Bitmap(1, 1)), MakeTexture(Bitmap(1, 1))};
    book.SetPaused(true);
    book.Rewind();
    Step(10);
    // Rewind shows the first frame even though the sprite was paused before it had played.
    EXPECT_EQ(renderer.Picture.Source, book.Frames[0].Picture);

    // The sprite is still paused here, and the picture must go all the same.
    book.Frames.clear();
    Step();
    EXPECT_FALSE(renderer.Picture.Source);
}

TEST_F(SpriteAnimationTest, AnEffectPlaysAgainEachTimeThePoolHandsItOut) {
    const ObjectTemplate flash("Flash", [](SceneObject& object) {
        object.Add<AutoStartAnimation>(true);
        object.Add<ClipPlayer>(std::vector<ClipRef>{std::make_shared<AnimationClip>()}, false);
    });
    for (int use = 0; use < 2; ++use) {
        const SceneObject& effect = Pool::Instantiate(flash);
        // The effect lasts about a second: still active after 0.9, back in the pool after 1.1. On
        // the second use that time must start afresh.
        StepSeconds(0.9f);
        EXPECT_TRUE(effect.IsActive());
        StepSeconds(0.2f);
        // One in both rounds, since the second use takes the filed copy out and puts it back.
        EXPECT_EQ(Pool::GetPool(flash).size(), 1u);
    }
}

}  // namespace
}  // namespace Branwick
