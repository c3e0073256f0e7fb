/*
 * Follows a two-second clip through SoundPlayer in three settings: with no device, where steps
 * move it on; with a recording device, which shows the gains; and with the OpenAL one, which moves
 * it by itself.
 */
#include "platform/audio/SoundPlayer.h"
#include "platform/backend/OpenAlDevice.h"
#include "platform/core/Clock.h"
#include "platform/core/SceneObject.h"
#include "support/RecordingSoundDevice.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

#include <thread>

namespace Branwick {
namespace {

class SoundTest : public RuntimeTest {
protected:
    SoundTest() {
        Player.SetClip(
            std::make_shared<SoundClip>(SoundClip{"two seconds", 8000, 1, std::vector<std::int16_t>(16000)}));
    }

    SoundPlayer& Player = SceneObject::Create("Speaker").Add<SoundPlayer>();
};

TEST_F(SoundTest, WithoutADeviceAClipRunsInRealTimeAtItsPitch) {
    // Stopped game time must not hold the sound. At pitch 2, 30 steps of a sixtieth of a second
    // take it from 0.5 to 1.5.
    Clock::SetTimeScale(0);
    Player.SetTime(0.5F);
    Player.SetPitch(2);
    Player.Play();
    Step(30);
    EXPECT_NEAR(Player.Time(), 1.5F, 0.001F);

    Player.SetPitch(0);
    Step(300);
    EXPECT_TRUE(Player.IsPlaying());
    Player.SetPitch(1);
    Player.SetLoops(true);
    // One second more reaches 2.5, which wraps round to 0.5.
    Step(60);
    EXPECT_NEAR(Player.Time(), 0.5F, 0.001F);

    Player.SetLoops(false);
    Step(100);
    EXPECT_FALSE(Player.IsPlaying());
    Player.Play();
    EXPECT_EQ(Player.Time(), 0);
    Player.Object().SetActive(false);
    EXPECT_FALSE(Player.IsPlaying());
}

TEST_F(SoundTest, GainIsTheProductOfPlayerGroupAndMaster) {
    const RecordingSoundDevice& device = RecordingSoundDevice::Install();
    // -20 decibels is a factor of 0.1, so the first gain is 0.1 * 0.5 * 0.5 * 0.4 = 0.01. The clip
    // that isn't found adds no entry.
    Mixer::SetLevel(MixerGroup::Sound, -20);
    Mixer::SetLevel(MixerGroup::Music, Mixer::SilentDecibels);
    Mixer::SetMasterVolume(0.5F);
    Player.SetVolume(0.5F);
    Player.PlayOnce(Player.Clip(), 0.4F);
    Player.PlayOnce(SoundClip::Load("no such sound"));
    Player.SetGroup(MixerGroup::Music);
    Player.Play();

    EXPECT_THAT(device.Gains, testing::ElementsAre(testing::FloatNear(0.01F, 1e-6F), 0));
}

TEST_F(SoundTest, TheRealDeviceHoldsSeeksAndFinishes) {
    // OpenAL Soft reads this when it starts, so it comes before the device.
    setenv("ALSOFT_DRIVERS", "null", 1);
    ASSERT_TRUE(StartSoundDevice());
    Player.SetPitch(0);
    Player.Play();
    Player.SetTime(1.9F);
    EXPECT_TRUE(Player.IsPlaying());

    // No frame is stepped, so only the device can bring the clip to its end.
    Player.SetPitch(1);
    // The clip may already have ended here; if not, it must have kept the place sought.
    EXPECT_FALSE(Player.IsPlaying() && Player.Time() < 1.89F);
    for (int wait = 0; wait < 2000 && Player.IsPlaying(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(Player.IsPlaying());
}

}  // namespace
}  // namespace Branwick
