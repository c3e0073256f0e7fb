// Every screen on every shape of window a player may have, from the smallest window and a phone held upright to 32:9:
// each control lies on the screen with nothing over its middle, and no text is cut short. Each shape leaves a picture
// of each screen.
#include "game_state/model/BWModel.h"
#include "interface/markers/ProductionVC.h"
#include "platform/core/Screen.h"
#include "platform/io/Preferences.h"
#include "platform/render/animation/ClipPlayer.h"
#include "scene/level/Game.h"
#include "scene/settings/SettingsState.h"
#include "scene/vendors/Vendors.h"
#include "scene/vendors/folder/FolderWorkshop.h"
#include "simulation/BWClient.h"
#include "simulation/BWController.h"
#include "support/app/EditorTest.h"
#include "support/app/FrontEndTest.h"
#include "support/app/Levels.h"

namespace Branwick {
namespace {

using Player::Click, Player::Sees;

// The order makes the window jump between wide and tall, so a layout that kept something from the
// previous shape would show it in the next.
constexpr std::array<glm::ivec2, 15> Shapes = {{{640, 360},
                                                {640, 480},
                                                {800, 600},
                                                {800, 1000},
                                                {720, 1280},
                                                {1080, 2340},
                                                {1280, 720},
                                                {1366, 768},
                                                {1920, 1080},
                                                {2560, 1080},
                                                {3440, 1440},
                                                {3840, 1600},
                                                {5120, 1440},
                                                {1000, 1000},
                                                {640, 1600}}};

std::string NameOf(const glm::ivec2& shape) {
    return fmt::format("{}x{}", shape.x, shape.y);
}

// Comparing with an empty list, instead of testing for emptiness, makes a failure print the
// offending names.
void ExpectWellPlaced(const std::string& screen) {
    EXPECT_EQ(Player::MisplacedControls(), std::vector<std::string>()) << screen;
    EXPECT_EQ(Player::CutLabels(), std::vector<std::string>()) << screen;
}

/// Resizes the window through every shape, as a player who drags its corner would.
void LookAtEveryShape(const std::string& screen, const std::function<void()>& alsoExpect = {}) {
    // The screen is not reopened between shapes. Expectations do not stop the loop, so one run
    // reports all the shapes that fail.
    for (const glm::ivec2& shape : Shapes) {
        // Failures inside alsoExpect do not know the shape; the trace adds it to them.
        SCOPED_TRACE(screen + " at " + NameOf(shape));
        Screen::Resize(shape.x, shape.y);
        RuntimeTest::Step(3);
        ExpectWellPlaced(screen + " at " + NameOf(shape));
        if (alsoExpect)
            alsoExpect();
        SaveScreenshot(fmt::format("shapes/{}_{}", screen, NameOf(shape)));
    }
    // Leaves the usual size behind, because the callers go on clicking through the same window.
    Screen::Resize(1280, 720);
    RuntimeTest::Step(2);
}

/// Stands in for the simulation's verdict that the level is won.
struct Won {
    // Pausing keeps the level still behind the victory screen. The challenges are left as the
    // level has them.
    static void HandleAction(BWModel& model, const Won&, BWClient&, BWController&) {
        model.GeneralModel.LevelTimeA.SetV(200);
        model.GeneralModel.IsPaused.SetV(true);
        model.GeneralModel.Won.SetV(true);
    }
};

class ScreenShapes : public FrontEndTest {
protected:
    // The workshop lives in the test's temporary folder, so its screens work without a real
    // service or the player's own files.
    ScreenShapes() { Vendors::Install(std::make_shared<FolderWorkshop>(TempFolder() / "workshop", 1)); }

    static void OpenCampaignLevel(const std::string& season, int index) { OpenLevel(CampaignLevelOf(season, index)); }
};

TEST_F(ScreenShapes, TheMenusSelectorAndGarage) {
    Preferences::SetInt("PrivacyPolicy", 2);
    Open(SceneNames::Consent);
    LookAtEveryShape("consent");

    Open(SceneNames::MainMenu);
    // Gives the menu time to finish its entrance, so the checks see it at rest.
    StepSeconds(3);
    LookAtEveryShape("main_menu", [] {
        // The points of the island that the entries' lines lead to.
        int targets = 0;
        // The clips are looked up again for each shape, and the camera projects each target with
        // the current window size. A target can leave the screen on a narrow window although it
        // never moves in the world.
        for (const ClipPlayer* clip : Scenes::FindAll<ClipPlayer>())
            if (const SceneObject* target = clip->Object().FindChild("Target")) {
                const Vec2 shown(Camera::Main()->WorldToScreen(target->Position()));
                EXPECT_TRUE((Rect{{}, Screen::Size()}.Contains(shown))) << clip->Object().Name();
                ++targets;
            }
        // Without the count, a scene with no targets at all would pass the loop above.
        EXPECT_EQ(targets, 8);
    });
    Click("MainMenu/Settings");
    StepSeconds(1);
    LookAtEveryShape("settings");
    Click("Screens/Settings/Close");
    StepSeconds(1);

    Click("MainMenu/Editor");
    Settle();
    LookAtEveryShape("workshop");
    Scenes::Load(SceneNames::MainMenu);
    Settle();

    Click("Login/Agreement");
    Click("MainPack");
    Settle();
    LookAtEveryShape("selector");
    Click("Picker0/Open");
    StepSeconds(1);
    LookAtEveryShape("garage");
}

TEST_F(ScreenShapes, ALevelWithTrainsAndItsResults) {
    OpenCampaignLevel("s1", 2);
    LookAtEveryShape("briefing");
    Click("Start");
    StepSeconds(2);
    // A click can change which buttons are visible, so visibility is asked again for each marker.
    // A marker with nothing to send is skipped, and the button is taken from the marker itself
    // because several share the name.
    for (ProductionVC* marker : ProductionVC::All())
        if (Player::Sees("DispatchButton") && marker->Value() > 0)
            Click(*marker->Object().FindDescendant("DispatchButton"));
    StepSeconds(3);
    // Space is the default pause key, so the trains sent out above stand still while the window
    // goes through its shapes.
    Player::Tap(KeyCode::Space);
    StepSeconds(1);
    LookAtEveryShape("level");
    SettingsState::ScreenSizeType = 2;
    // Assigning the size tells nobody; the event makes the open interface lay itself out again.
    SettingsState::OnSettingsChange.Raise();
    LookAtEveryShape("level_largest");
    // The setting is static and would otherwise stay at its largest for the menu and victory
    // pictures, and for tests that run later in the same process.
    SettingsState::ScreenSizeType = 0;
    SettingsState::OnSettingsChange.Raise();
    Click("MenuButton");
    StepSeconds(1);
    LookAtEveryShape("game_menu");
    Click("GameMenu/Continue");

    // The level has been opened by now, so its controller exists. The handler must be in place
    // before the action is sent.
    Game::Controller().RegisterActionHandler<BWController, Won>(Won{});
    Game::ActionSender().SendAction(Won{});
    StepSeconds(3);
    LookAtEveryShape("victory");
}

class EditorShapes : public EditorTest {
protected:
    EditorShapes() {
        Vendors::Install(std::make_shared<FolderWorkshop>(TempFolder() / "workshop", 1));
        // No level is passed, so the editor starts on a new one. The workshop is installed before
        // that, so it is already there when the editor starts.
        StartLevel({.IsEditor = true});
    }
};

TEST_F(EditorShapes, TheEditorAndItsDialogs) {
    LookAtEveryShape("editor");
    Click("Resize");
    LookAtEveryShape("editor_resize");
    Click("ResizeDialog/Ok");
    Step(5);
    // Something has to stand on the map first, so that the objects picture shows the editor with
    // an object placed.
    Place("Forest", "oak", {38, 34});
    StepSeconds(1);
    LookAtEveryShape("editor_objects");
    Click("Toolbar/Publish");
    StepSeconds(1);
    LookAtEveryShape("editor_publish");
}

}
}
