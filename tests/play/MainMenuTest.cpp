/*
 * Plays the main menu as a person would, with clicks, keys, a gamepad and the passing of time, and
 * checks where that leads. Most tests prepare preferences, store or clock, open the scene, act,
 * and let frames run before looking, because input and loading take effect as frames are stepped.
 * Two tests measure drawing instead: how often a frame has to be drawn, and whether a partly
 * redrawn frame equals a full one. The store, the workshop and the opening of links are replaced
 * by recorders or scripted versions, so their effects can be counted.
 */
#include <algorithm>
#include <ctime>
#include <ranges>

#include <gmock/gmock.h>

#include "front_end/FrontEndTexts.h"
#include "front_end/menu/MenuDecoration.h"
#include "front_end/menu/UILine.h"
#include "front_end/store/Auxs.h"
#include "front_end/store/Main.h"
#include "platform/core/Clock.h"
#include "platform/core/Screen.h"
#include "platform/input/InputFeed.h"
#include "platform/io/Links.h"
#include "platform/render/Graphics.h"
#include "platform/render/animation/ClipPlayer.h"
#include "platform/render/pipeline/GraphicsDevice.h"
#include "platform/store/StoreSettings.h"
#include "platform/store/StoreStandIn.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/controls/Button.h"
#include "scene/Music.h"
#include "scene/persistence/PersistentData.h"
#include "scene/vendors/Vendors.h"
#include "support/app/FrontEndTest.h"
#include "support/app/ScriptedWorkshop.h"

namespace Branwick {
namespace {

class MainMenu : public FrontEndTest {};

/// Of that many frames, stepped as the window steps them, how many had to be drawn.
int FramesDrawn(int frames) {
    // The statistics describe the latest frame, so they are read after each step. Calling this
    // also moves the game on by that many frames, which some callers want more than the count.
    EnableDrawing();
    int drawn = 0;
    for (int frame = 0; frame < frames; ++frame) {
        Runtime::StepFrame(RuntimeTest::FrameStep, true);
        drawn += !Graphics::Statistics().Unchanged;
    }
    return drawn;
}

TEST_F(MainMenu, ACampaignOpensOnlyBehindTheAgreement) {
    Open(SceneNames::MainMenu);
    // No workshop is installed in this test, so its entry is absent;
    // TheIslandUnderAScreenDrawsOnlyWhereItShows installs one and clicks it.
    EXPECT_FALSE(Player::Sees("Editor"));
    EXPECT_TRUE(Player::TextOf("Corner/Build").starts_with("Build #"));
    StepSeconds(3);
    LookAt("main_menu");

    Player::Click("Expansion");
    EXPECT_EQ(Player::TextOf("Toast"), FrontEndTexts::TickTheAgreement);
    SaveScreenshot("main_menu_toast");
    // Settling gives a load that was wrongly begun the time to finish, so that the check for the
    // main menu would notice it.
    Settle();
    ASSERT_TRUE(IsIn(SceneNames::MainMenu));

    Player::Click("Login/Agreement");
    Player::Click("Expansion");
    Settle();
    EXPECT_TRUE(IsIn(SceneNames::LevelSelector));
    EXPECT_EQ(PanelAt(0).SeasonBundle, "dlc1s1");
}

TEST_F(MainMenu, EntriesWorkAgainAfterAFailedLoad) {
    // The first load throws and the second succeeds. If the failure left the entries locked, the
    // second click would do nothing and the menu would still be open at the end.
    int attempts = 0;
    Scenes::Register(SceneNames::LevelSelector, [&] {
        if (++attempts == 1)
            throw std::runtime_error("no selector");
    });
    // With the agreement already accepted, the clicks reach the loader instead of ending in a
    // toast.
    Preferences::SetInt("AcceptAgreement", 1);
    Open(SceneNames::MainMenu);
    for (int i = 0; i < 2; ++i) {
        Player::Click("MainPack");
        Settle();
    }
    TakeExceptions("no selector");
    EXPECT_TRUE(IsIn(SceneNames::LevelSelector));
}

TEST_F(MainMenu, EscapeQuitsUnlessItIsMeantForTheSettings) {
    Open(SceneNames::MainMenu);
    // Escape neither quits nor closes the settings, since their Close button is still there to be
    // clicked. The second round shows that this also holds after they have been closed once, and
    // the Escape that follows must quit again.
    for (int opening = 0; opening < 2; ++opening) {
        Player::Click("MainMenu/Settings");
        Player::Tap(KeyCode::Escape);
        ASSERT_FALSE(Runtime::IsQuitRequested());
        Player::Click("Screens/Settings/Close");
    }
    Player::Tap(KeyCode::Escape);
    EXPECT_TRUE(Runtime::IsQuitRequested());
}

TEST_F(MainMenu, TheSettingsKeepTheirEdgesWhenTheWindowIsNarrowed) {
    Screen::Resize(1280, 1000);
    Open(SceneNames::MainMenu);
    // The window shrinks after the scene was laid out for 1280, so the card has to be fitted anew;
    // the step lets that happen before it is measured.
    Screen::Resize(900, 1000);
    Step();
    Player::Click("MainMenu/Settings");
    const Rect card = Player::GetWidget("Screens/Settings/Card").Get<Widget>().ScreenRect();
    EXPECT_GE(card.Min.x, 0);
    EXPECT_LE(card.Max.x, 900);
    EXPECT_THAT(Player::CutLabels(), testing::IsEmpty());
    Player::Click("Screens/Settings/Close");
    EXPECT_FALSE(Player::Sees("Screens/Settings"));
}

// The island's train and the drifting camera would draw every frame beneath a screen that hides the island, for the
// few pixels of the lines that lead from the entries to its landmarks.
TEST_F(MainMenu, TheIslandUnderAScreenDrawsOnlyWhereItShows) {
    // The workshop has to be in place before the scene opens, or there would be no Editor entry to
    // click.
    const auto workshop = std::make_shared<ScriptedWorkshop>();
    workshop->Add();
    Vendors::Install(workshop);
    Screen::Resize(1280, 720);
    Open(SceneNames::MainMenu);
    // The clip sits on the parent and moves what lies under it, so the train's motion is read from
    // its first child.
    const SceneObject* engine = nullptr;
    for (const ClipPlayer* clip : Scenes::FindAll<ClipPlayer>())
        if (clip->Object().Name() == "Train")
            engine = clip->Object().Children().front();
    ASSERT_NE(engine, nullptr);
    EXPECT_GT(FramesDrawn(60), 50) << "the train runs round the island";

    for (const auto& [opening, closing] :
         {std::pair{"MainMenu/Settings", "Screens/Settings/Close"}, {"MainMenu/Editor", "Workshop/Close"}}) {
        Player::Click(opening);
        // These frames let the screen finish opening; their count is dropped because the movement
        // has to be drawn.
        FramesDrawn(30);
        const Vec3 before = engine->Position();
        // The camera's drift shows at the edges, by a pixel at a time.
        EXPECT_LT(FramesDrawn(240), 60) << opening;
        EXPECT_NE(engine->Position(), before) << "the train runs on beneath it";
        Player::Click(closing);
        // Drawing must pick up again once the island is uncovered, at the same rate as before.
        EXPECT_GT(FramesDrawn(60), 50) << closing;
    }
}

// While only the island's movers move, the last frame is kept and drawn again only where they went, so the menu must
// look as it would drawn whole: the panels, the lines and the island, before a hover and after it.
TEST_F(MainMenu, TheKeptFramesOfTheMenuLookAsItDrawnWhole) {
    Screen::Resize(1280, 720);
    Open(SceneNames::MainMenu);
    EnableDrawing();
    // Counts the frames that were built on the one before, in contrast to those drawn whole.
    const auto keptFrames = [](int frames) {
        int kept = 0;
        for (int frame = 0; frame < frames; ++frame) {
            Runtime::StepFrame(RuntimeTest::FrameStep, true);
            kept += Graphics::Statistics().KeptFrame;
        }
        return kept;
    };
    // Counts the pixels in which the kept frame differs from a full drawing. The kept image must
    // be read first, because handing over the device discards it, and no frame is stepped in
    // between, so both show the same moment.
    const auto differsFromWhole = [] {
        const Bitmap kept = Graphics::Device()->ReadImage();
        // A device handed over anew forgets the frame before, so the same moment is drawn whole.
        Graphics::SetDevice(Graphics::Device());
        const Bitmap whole = Graphics::CaptureScreen();
        return std::ranges::count_if(std::views::iota(std::size_t{0}, kept.Pixels().size()),
                                     [&](std::size_t i) { return kept.Pixels()[i] != whole.Pixels()[i]; });
    };
    // The first second is left out of the count, as the scene is still starting up.
    keptFrames(60);
    EXPECT_GT(keptFrames(60), 30) << "the train runs round the island";
    EXPECT_EQ(differsFromWhole(), 0);

    // The landmark bounces while its entry is under the pointer, which moves the line to it in every frame.
    Player::MoveTo(Player::CentreOf(Player::GetWidget("MainPack")));
    EXPECT_EQ(keptFrames(60), 0);
    Player::MoveTo({1, 1});
    EXPECT_GT(keptFrames(90), 30) << "once the landmark has come to rest";
    // Pixels left behind by the bouncing landmark or its line would show up here.
    EXPECT_EQ(differsFromWhole(), 0);
}

// The hold must last about a second: 0.9 is too short, and 0.9 + 0.2 = 1.1 is enough. The tap
// before it shows that a brief press does nothing.
TEST_F(MainMenu, TheGamepadHasToHoldTheExitButton) {
    Open(SceneNames::MainMenu);
    Player::Tap(KeyCode::PadB);
    InputFeed::KeyDown(KeyCode::PadB);
    StepSeconds(0.9f);
    EXPECT_FALSE(Runtime::IsQuitRequested());
    StepSeconds(0.2f);
    EXPECT_TRUE(Runtime::IsQuitRequested());
}

TEST_F(MainMenu, AnEntryUnderThePointerIsUnderlinedAndItsLandmarkBouncesFromTheStart) {
    Open(SceneNames::MainMenu);
    const SceneObject& entry = Player::GetWidget("MainPack");
    const UILine& underline = Player::GetWidget("MainPackLines/Underline").Get<UILine>();
    const Rect box = entry.Get<Widget>().ScreenRect();
    const Rect line = underline.Object().Get<Widget>().ScreenRect();
    // The offsets below are in canvas units while the rectangles are in screen pixels, hence the
    // factor. At 2 pixels per unit the line would run 12.5 pixels from the entry's edge and reach
    // 7.5 pixels past its right side.
    const float pixels = underline.Object().Get<Widget>().OwnCanvas()->PixelsPerUnit();
    EXPECT_NEAR(line.Center().y, box.Min.y - 6.25f * pixels, 0.5f);
    EXPECT_NEAR(line.Min.x, box.Min.x, 0.5f);
    EXPECT_NEAR(line.Max.x, box.Max.x + 3.75f * pixels, 0.5f);

    // The station's stand, which holds the point the connector aims at.
    ClipPlayer* bounce = nullptr;
    for (ClipPlayer* clip : Scenes::FindAll<ClipPlayer>())
        for (const SceneObject* part : clip->Object().Children())
            if (clip->Object().Name() == "town_station" && part->Name() == "Target")
                bounce = clip;
    ASSERT_NE(bounce, nullptr);
    Player::MoveTo(Player::CentreOf(entry));
    StepSeconds(2);
    EXPECT_EQ(underline.Image().Tint, entry.Get<Button>().Colors.Highlighted);
    EXPECT_TRUE(Player::Sees("MainPackLines/Connector/Marker"));
    // A normalized time above 1 means the clip has run through once and is repeating. That also
    // prepares the last check: after the pointer returns, a value below 1 can come only from a
    // restart.
    EXPECT_GT(bounce->NormalizedTime(), 1);

    Player::MoveTo({1, 1});
    Step();
    EXPECT_FALSE(Player::Sees("MainPackLines/Connector/Marker"));
    Player::MoveTo(Player::CentreOf(entry));
    Step();
    EXPECT_TRUE(bounce->IsPlaying());
    EXPECT_LT(bounce->NormalizedTime(), 1) << "the clip starts over";
}

// Holding the button down must leave the menu open, and letting go starts the load. The agreement
// is accepted beforehand so that it can't be what holds the load back.
TEST_F(MainMenu, AGamepadEntryClicksWhenItsButtonIsLetGo) {
    Preferences::SetInt("AcceptAgreement", 1);
    Open(SceneNames::MainMenu);
    InputFeed::KeyDown(KeyCode::PadA);
    Step();
    EXPECT_TRUE(IsIn(SceneNames::MainMenu));
    InputFeed::KeyUp(KeyCode::PadA);
    Settle();
    EXPECT_TRUE(IsIn(SceneNames::LevelSelector));
}

// The scene is opened twice within one run, yet the login, the offered event and the music must
// each exist once.
TEST_F(MainMenu, WhatHappensOncePerRunIsNotRepeated) {
    Open(SceneNames::MainMenu);
    Open(SceneNames::MainMenu);
    const StoreStandIn& store = StoreStandIn::Current();
    EXPECT_EQ(store.OfferedEvents.size(), 1u);
    EXPECT_EQ(store.LoginStarts, 1);
    EXPECT_EQ(store.AuxStarts, 1);
    EXPECT_EQ(Scenes::FindAll<Music>().size(), 1u);
}

// The older record has three trains to a group, the newer one four, so a 0 is added after each
// third entry: 1;1;0 becomes 1;1;0;0. Choices are renumbered alike: 10 is place 1 in group 3,
// giving 3 * 4 + 1 = 13. Choice 4 lies outside the group of slot 0 and goes back to 0.
TEST_F(MainMenu, OlderGarageRecordsAreConvertedAndStrayChoicesReset) {
    PersistentData::SetString("AchievedTrains", "1;1;0;1;0;1;0;0;0;1;1;1;0;0;0;0;0;1");
    PersistentData::SetInt("EnginePrefab3", 10);
    PersistentData::SetInt("EnginePrefab0", 4);
    Open(SceneNames::MainMenu);
    EXPECT_EQ(PersistentData::GetString("AchievedTrains", ""), "1;1;0;0;1;0;1;0;0;0;0;0;1;1;1;0;0;0;0;0;0;0;1;0");
    EXPECT_EQ(PersistentData::GetInt("EnginePrefab3", -1), 13);
    EXPECT_EQ(PersistentData::GetInt("EnginePrefab0", -1), 0);
}

TEST_F(MainMenu, TheStoresNoticesAreActedOn) {
    // The failure has to be set before the scene opens, since opening it starts the login. The
    // listener comes after that, so its list leaves out whatever was reported during the opening.
    StoreStandIn::Current().LoginFailure = {.Code = 7};
    Open(SceneNames::MainMenu);
    std::vector<bool> logins;
    const Subscription listening = Main::LoginHandler.Subscribe([&](bool ok) { logins.push_back(ok); });
    for (const int code : {1002, 100}) {
        UnionFcmSDK::SendNotice(code);
        Step(2);
    }
    EXPECT_EQ(Player::TextOf("Toast"), FrontEndTexts::YouthModeOn);
    EXPECT_FALSE(Runtime::IsQuitRequested());

    UnionFcmSDK::SendNotice(2005);
    Step(2);
    EXPECT_TRUE(Runtime::IsQuitRequested());
    // Three notices lead to two login reports, a success and then a failure, and the quit is
    // requested after the last notice.
    EXPECT_EQ(logins, (std::vector{true, false}));
}

TEST_F(MainMenu, LinksOpenTheStoresAppOrItsWebSite) {
    std::vector<std::string> opened;
    // The comma records the address first and then answers true, as if the link had been opened.
    Links::Connect([&](const std::string& url) { return opened.push_back(url), true; });
    StoreSettings::Current() = {
        .ForumId = "7", .AppPackage = "store.app", .AppScheme = "store", .ForumPageUrl = "https://example.org/forum"};
    Open(SceneNames::MainMenu);
    EXPECT_FALSE(Player::Sees("ChatGroup"));

    Player::Click("Forum");
    HelpBtn::OnButton1Click();
    TestOpenApp::OnButton1Click();
    // The package now matches AppPackage, so the same help button turns from the web page to the
    // app's own address, made from AppScheme and ForumId. Until then the page is used.
    StoreStandIn::Current().InstalledPackages = {"store.app"};
    HelpBtn::OnButton1Click();
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/forum", "https://example.org/forum",
                                                "store://openforumdetail?forumId=7"}));
}

TEST_F(MainMenu, ADecorationShowsWithinTenDaysOfItsDate) {
    struct Case {
        int Month, Day, Hour;
        bool Shown;
    };
    // The cases lie on either side of both limits around the turn of the year. Midnight on 22
    // December is exactly ten days before 1 January and midnight on 11 January exactly ten days
    // after; both still count, and an hour further out does not. The December dates must be
    // measured against the coming New Year, the January ones against the one just past.
    for (const Case& now : {Case{12, 21, 23, false}, {12, 22, 0, true}, {1, 11, 0, true}, {1, 11, 1, false}}) {
        // Months count from 0 and years from 1900, so 130 is 2030. The -1 leaves it to mktime to
        // work out daylight saving for local time.
        std::tm date{.tm_hour = now.Hour, .tm_mday = now.Day, .tm_mon = now.Month - 1, .tm_year = 130, .tm_isdst = -1};
        Clock::SetUnixTime(std::mktime(&date));
        // A new decoration is made for each date, after the clock is set, so no case inherits the
        // state of the one before.
        const SceneObject& decoration = SceneObject::Create("NewYear").Add<MenuDecoration>().Object();
        Step();
        EXPECT_EQ(decoration.IsActive(), now.Shown) << now.Month << "/" << now.Day << " " << now.Hour;
    }
}

}
}
