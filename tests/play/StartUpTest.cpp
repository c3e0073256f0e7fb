/*
 * Plays the game's start as a player meets it: the consent, the splash that hands over to the
 * menu, the question put to a second copy on the same data folder, and the loading scene of a
 * level. A test stores its Preferences first, since PrivacyPolicy decides whether the consent is
 * asked for, then opens a scene and steps frames until a widget shows or a time is up.
 * OtherCopyOfTheGame has to exist before the consent scene opens, because the question about it is
 * asked there.
 */
#include "front_end/FrontEndTexts.h"
#include "front_end/store/UnsavedProgress.h"
#include "localisation/Locale.h"
#include "platform/core/Clock.h"
#include "platform/io/DataFolderLock.h"
#include "platform/io/Files.h"
#include "platform/io/Folders.h"
#include "platform/store/StoreStandIn.h"
#include "platform/ui/controls/Slider.h"
#include "scene/level/LevelLoader.h"
#include "support/OtherCopyOfTheGame.h"
#include "support/app/FrontEndTest.h"

#include <thread>

namespace Branwick {
namespace {

class StartUp : public FrontEndTest {
public:
    // Both halves are needed: the menu may already be there while the splash still covers it. It
    // takes no arguments, so that StepUntil can call it after a frame.
    static bool ShowsTheMenu() { return Player::Sees("MainMenu") && !Player::Sees("Splash"); }
};

TEST_F(StartUp, AFirstRunWaitsForConsentAndThenShowsTheMenu) {
    // A stored value other than 1 is no consent: with 2 the question is asked again, and accepting
    // replaces it with 1.
    Preferences::SetInt("PrivacyPolicy", 2);
    Open(SceneNames::Consent);
    EXPECT_FALSE(Analytics::Settings().Collection);
    LookAt("consent");

    Player::Click("Consent/Accept");
    ASSERT_TRUE(StepUntil([] { return Player::Sees("Splash"); }));
    Step(2);
    EXPECT_EQ(Player::TextOf("Splash/State"), FrontEndTexts::Downloading);
    ASSERT_TRUE(StepUntil(ShowsTheMenu));
    EXPECT_EQ(Preferences::GetInt("PrivacyPolicy"), 1);
    EXPECT_EQ(Preferences::GetInt("ResourcesLoaded"), 1);
    EXPECT_FALSE(IsIn(SceneNames::Splash));
}

TEST_F(StartUp, AReturningPlayerHasTheMenuWithinASecondOfWaiting) {
    Preferences::SetInt("PrivacyPolicy", 1);
    Scenes::Load(SceneNames::Consent);
    ASSERT_TRUE(StepUntil(ShowsTheMenu));
    // No starting time is subtracted, so the second covers whatever has passed since the clock's
    // zero.
    EXPECT_LT(Clock::RealTime(), 1);
    EXPECT_EQ(StoreStandIn::Current().PermissionRequests, 0);
}

TEST_F(StartUp, DecliningQuits) {
    Open(SceneNames::Consent);
    Player::Click("Consent/Decline");
    EXPECT_TRUE(Runtime::IsQuitRequested());
    EXPECT_FALSE(Preferences::Has("PrivacyPolicy"));
}

// A second copy on the same data folder used to write its own older picture of the progress over the first one's.
TEST_F(StartUp, ASecondCopyOfTheGameAsksWhetherToQuitOrPlayOnWithoutSaving) {
    const std::filesystem::path folder = Folders::Data();
    OtherCopyOfTheGame first;

    Preferences::SetInt("PrivacyPolicy", 1);
    Open(SceneNames::Consent);
    EXPECT_TRUE(Player::Sees("AnotherCopy/Backdrop/Card/Buttons/Quit"));
    LookAt("another_copy");
    Player::Click("AnotherCopy/Backdrop/Card/Buttons/PlayWithoutSaving");
    ASSERT_TRUE(StepUntil(ShowsTheMenu));
    EXPECT_FALSE(Player::Sees("AnotherCopy"));
    EXPECT_FALSE(Runtime::IsQuitRequested());
    // Closing comes before the look at the file, so that a write still pending would have landed.
    // PrivacyPolicy was set above, so there was something to write.
    Preferences::Close();
    EXPECT_FALSE(Files::Exists(folder / "preferences.json"));

    EXPECT_TRUE(first.LetGo());
}

// A copy that asked while the first one was still running used to play on without saving after that one had ended.
TEST_F(StartUp, ASecondCopyTakesTheFolderOverWhenTheFirstEndsWhileItAsks) {
    const std::filesystem::path folder = Folders::Data(), file = folder / "preferences.json";
    OtherCopyOfTheGame first(R"({"ints":{"PrivacyPolicy":1,"won":1}})");

    Open(SceneNames::Consent);
    ASSERT_TRUE(Player::Sees("AnotherCopy/Backdrop/Card/Buttons/Quit"));
    // Two periods hold at least one whole check, wherever in its period the first one falls.
    StepSeconds(UnsavedProgress::OtherCopyCheckPeriod * 2);
    EXPECT_TRUE(Player::Sees("AnotherCopy")) << "the first copy still runs";

    ASSERT_TRUE(first.LetGo());
    StepSeconds(UnsavedProgress::OtherCopyCheckPeriod * 2);
    EXPECT_FALSE(Player::Sees("AnotherCopy"));
    EXPECT_EQ(Player::TextOf("Toast"), FrontEndTexts::OtherCopyEnded);
    EXPECT_EQ(Preferences::GetInt("won"), 1) << "what the first copy saved last is read again";
    Preferences::SetInt("later", 2);
    Step();
    // The value set after the takeover is merged with those the first copy left, so neither is
    // lost: "later" stands between the two older keys, in alphabetical order.
    EXPECT_EQ(Files::ReadText(file), R"({"ints":{"PrivacyPolicy":1,"later":2,"won":1},"floats":{},"strings":{}})");
}

class StoragePermission : public StartUp, public testing::WithParamInterface<PermissionAnswer> {};

TEST_P(StoragePermission, OnlyAGrantCompletesTheConsent) {
    StoreStandIn::Current().PermissionGranted = false;
    StoreStandIn::Current().AnswerToRequest = GetParam();
    Open(SceneNames::Consent);
    Player::Click("Consent/Accept");
    Step(3);

    const bool granted = GetParam() == PermissionAnswer::Granted;
    EXPECT_EQ(Preferences::Has("PrivacyPolicy"), granted);
    // Two flags that must differ: a grant stores the consent and goes on, while either refusal
    // stores nothing and quits.
    EXPECT_NE(Runtime::IsQuitRequested(), granted);
}

INSTANTIATE_TEST_SUITE_P(Answers, StoragePermission,
                         testing::Values(PermissionAnswer::Granted, PermissionAnswer::Denied,
                                         PermissionAnswer::DeniedAndDontAskAgain));

TEST_F(StartUp, TheSplashStaysAndSaysSoWhenTheMenuCannotBeLoaded) {
    Scenes::Register(
        SceneNames::MainMenu, [] { throw std::runtime_error("no menu"); }, 3000);
    Open(SceneNames::Splash);
    StepSeconds(2);
    TakeExceptions("no menu");

    EXPECT_FALSE(IsIn(SceneNames::Splash));
    EXPECT_EQ(Player::TextOf("Splash/State"), FrontEndTexts::LoadFailed);
    EXPECT_EQ(Player::TextOf("Splash/Kilobytes"), "");
}

TEST_F(StartUp, TheLoadingSceneNamesTheLevelAndFillsItsBarByItself) {
    Preferences::SetInt("ResourcesLoaded", 1);
    Scenes::Register(SceneNames::Game, [] { throw std::runtime_error("no game"); });
    LevelLoader::LoadGame({.Name = "锯木厂"});
    Step(2);
    EXPECT_EQ(Player::TextOf("Loading/State"), FrontEndTexts::Loading);
    StepSeconds(2);
    TakeExceptions("no game");

    // Some ten to twenty seconds to the full bar, whatever the load does.
    const Slider& bar = Player::GetWidget("Loading/Progress").Get<Slider>();
    // At a steady pace, 0.14 after two seconds is 0.07 a second, or about 14 seconds to the full
    // bar. The tolerance admits 0.11 to 0.17, which is some 18 down to 12 seconds.
    EXPECT_NEAR(bar.Value(), 0.14f, 0.03f);
    EXPECT_EQ(Player::TextOf("Loading/Title"), "锯木厂");
    EXPECT_EQ(Player::TextOf("Loading/State"), Locale::LevelNotOpened()) << "a game scene that could not be built";
    LookAt("loading");

    // The failure stays long enough to be read before the player is taken back to the choice of
    // levels.
    StepSeconds(LevelLoader::FailureShownFor);
    Settle();
    EXPECT_TRUE(IsIn(SceneNames::LevelSelector));
}

}
}
