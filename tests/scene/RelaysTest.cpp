/*
 * Attaches relay components to scene objects, sets them off with a simulated click or a playing
 * clip, and compares the order in which their callbacks ran. The callbacks append to a local
 * vector or string by reference, so each test cuts them off before that local goes out of scope.
 */
#include "scene/Relays.h"

#include <gmock/gmock.h>

#include "platform/core/Clock.h"
#include "platform/io/Links.h"
#include "platform/render/animation/ClipPlayer.h"
#include "platform/ui/Layout.h"
#include "support/Player.h"
#include "support/RuntimeTest.h"

namespace Branwick {
namespace {

using RelaysTest = RuntimeTest;

TEST_F(RelaysTest, AButtonOpensItsPageAndOnlyChinasEventRuns) {
    std::vector<std::string> seen;
    Links::Connect([&](const std::string& url) { return seen.push_back(url), true; });
    const Layout button = Layout::NewCanvas("Canvas").TextButton("Home", "Home");
    button.Attach<URLButton>("https://example.org/");
    button.Attach<VersionSelector>([&] { seen.push_back("world"); }, [&] { seen.push_back("china"); });
    Step();

    Player::Click("Home");

    EXPECT_THAT(seen, testing::ElementsAre("china", "https://example.org/"));
    Links::Connect({});
}

TEST_F(RelaysTest, EachCueOfAClipRunsItsEntryOncePerPass) {
    for (const auto& [loops, expected] : {std::pair{false, "abc"}, std::pair{true, "abcabca"}}) {
        // A cue is a time and an entry index. In 2.3 seconds the looping clip makes two full
        // passes and starts a third, hence "abcabca". Cue 3 meets a null entry and adds nothing.
        const auto clip = std::make_shared<AnimationClip>(
            AnimationClip{.Loops = loops, .Cues = {{0, 0}, {0.5f, 1}, {0.6f, 3}, {loops ? 0.9f : 1, 2}}});
        SceneObject& object = SceneObject::Create("Clip");
        object.Add<ClipPlayer>(std::vector<ClipRef>{clip});
        std::string ran;
        auto& relay = object.Add<RunEventFromAnimation>();
        relay.AnimationEvents = {[&] { ran += 'a'; }, [&] { ran += 'b'; }, [&] { ran += 'c'; }, nullptr};

        const float end = Clock::Time() + 2.3f;
        ASSERT_TRUE(StepUntil([&] { return Clock::Time() > end; }));

        EXPECT_EQ(ran, expected);
        EXPECT_THROW(relay.RunEvent(4), std::out_of_range);
        object.SetActive(false);
    }
}

}
}
