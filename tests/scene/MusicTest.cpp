/*
 * Drives the music player against a sound device that records what is played, and checks the
 * volumes it applies, the single player it keeps and the times when it must stay silent.
 */
#include "scene/Music.h"

#include "platform/core/Scenes.h"
#include "platform/io/Preferences.h"
#include "scene/level/LevelLoader.h"
#include "support/RecordingSoundDevice.h"
#include "support/RuntimeTest.h"

namespace Branwick {
namespace {

class MusicTest : public RuntimeTest {
protected:
    /// Tracks are decoded on another thread, which no number of frames is sure to outlast.
    bool StepUntilTracks(std::size_t count) const {
        // Asks for the exact count, so a surplus track makes the wait fail too.
        return StepUntil([&] { return Device.Played.size() == count; }, 50'000'000);
    }

    const RecordingSoundDevice& Device = RecordingSoundDevice::Install();
};

TEST_F(MusicTest, OnePlayerPlaysTrackAfterTrackAtTheStoredVolume) {
    Preferences::SetFloat("Options:Sound", 0);
    Preferences::SetFloat("Options:Music", 0.5f);
    Music::KeepOnePlayer();
    // A second player beside the kept one must be gone by the count below.
    SceneObject::Create("Second").Add<Music>();
    Music::KeepOnePlayer();
    StepSeconds(1.9f);
    EXPECT_EQ(Scenes::FindAll<Music>().size(), 1u);
    EXPECT_TRUE(Device.Played.empty());

    ASSERT_TRUE(StepUntilTracks(2));
    EXPECT_TRUE(Device.Played[0].starts_with("Music/"));
    EXPECT_EQ(Mixer::Level(MixerGroup::Sound), -80);
    // The stored 0.5 becomes a gain of 0.25, so the slider does not map straight to gain.
    EXPECT_NEAR(Device.Gains[0], 0.25f, 1e-4f);
}

// A setting written by hand is no louder than the slider's top, nor quieter than silence.
TEST_F(MusicTest, AStoredVolumeBeyondTheSlidersIsHeldWithinThem) {
    for (const auto& [stored, gain] : {std::pair{1000.F, 1.F}, {1.F, 1.F}, {-3.F, 0.F}}) {
        Preferences::SetFloat("Options:Sound", stored);
        Music::ApplyStoredVolumes();
        // Dividing by the master volume leaves the part that comes from the setting.
        EXPECT_FLOAT_EQ(Mixer::Gain(MixerGroup::Sound) / Mixer::MasterVolume(), gain) << stored;
    }
}

TEST_F(MusicTest, NoTrackStartsInTheBackgroundOrInTheEditor) {
    Music::KeepOnePlayer();
    Runtime::FocusChanged.Raise(false);
    Step(100'000);
    EXPECT_EQ(Mixer::Gain(MixerGroup::Sound), 0);

    GameRunParameters editing;
    editing.IsEditor = true;
    LevelLoader::SetCurrentParameters(editing);
    // Focus is back, so the editor flag alone now holds the music off.
    Runtime::FocusChanged.Raise(true);
    Step(100'000);
    EXPECT_TRUE(Device.Played.empty());

    // Default parameters clear the flag, and the same player then starts its first track.
    LevelLoader::SetCurrentParameters({});
    EXPECT_TRUE(StepUntilTracks(1));
}

}
}
