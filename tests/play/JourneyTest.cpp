// Whole visits, from the first screen to a won level and back.
#include "app/Application.h"
#include "platform/io/Folders.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/controls/Button.h"
#include "scene/objects/LevelObject.h"
#include "scene/objects/WorkshopLevelObject.h"
#include "scene/vendors/Vendors.h"
#include "scene/vendors/folder/FolderWorkshop.h"
#include "support/CraftedPictures.h"
#include "support/ModelPack.h"
#include "support/app/EditorTest.h"
#include "support/app/FrontEndTest.h"
#include "support/app/Levels.h"
#include "support/app/UserModels.h"

namespace Branwick {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Commute = R"(size 40
stars 200 300 400
challenge DoNotCrashTrains
challenge DoNotStopTrains
place station 13,11 face:E as:village stock:2
place town_station 25,22 face:S as:terminus
place city_1 27,22 wants:Workers*1
track village 18,12 25,19 terminus
)";

class Journey : public FrontEndTest {
public:
    /// The first community pack is that level, twice.
    void StartGame() const {
        SeasonBundles::SetBundleRoot(TempFolder() / "bundles");
        const SeasonBundleItem item{"Oasis", "palm"};
        SeasonBundleInfo{.Levels = {item, item}, .Name = "Pack1_Season1", .DlcName = "pack1"}.Write(
            SeasonBundles::InfoFile("pack1s1"));
        const LevelBytes level = LevelFromSource(Commute);
        SeaonBundleLevels{{*level, *level}}.Write(SeasonBundles::LevelsFile("pack1s1"));
        Open(SceneNames::Consent);
    }

    /// Nothing outlives it but the files.
    static void Restart() {
        Runtime::Shutdown();
        Application::Assemble();
    }

    /// Ends a child process, whose failures nobody else would print.
    static void ExitWithVerdict() {
        const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
        for (int i = 0; i < result.total_part_count(); ++i)
            fmt::print(stderr, "{}\n", testing::PrintToString(result.GetTestPartResult(i)));
        std::_Exit(HasFailure());
    }

    void SignIn(std::uint64_t user) const {
        Vendors::Install(std::make_shared<FolderWorkshop>(TempFolder() / "workshop", user));
    }

    /// The first user publishes a model of a tent and a level that uses it. Returns the folder of the tent's files.
    fs::path PublishCampSite() const {
        EnableDrawing();
        SignIn(1);
        Open(SceneNames::MainMenu);
        ClickThrough({"MainMenu/Editor", "Workshop/LevelEditor"});
        WriteTexturedModel(Folders::Data() / "Models/tent.obj");
        PublishModel(1);

        StartLevel({.IsEditor = true, .SavedLevel = LevelFromSource(Commute)});
        Player::Tap(KeyCode::F5);
        Player::Click("Tabs/Workshop");
        EditorTest::Place("Author", "ws-1", {19, 22});
        Player::Click("Toolbar/Publish");
        Player::Enter("PublishDialog/Title", "Camp site");
        ClickThrough({"PublishDialog/Ok"});
        return TempFolder() / "workshop" / "1" / "files1";
    }

    /// Another user finds that level and starts it.
    void PlayCampSite(ModelSize allowance = WorkshopLevelObject::LevelAllowance) const {
        Restart();
        WorkshopLevelObject::SetLevelAllowance(allowance);
        SignIn(2);
        Open(SceneNames::MainMenu);
        ClickThrough({"MainMenu/Editor"});
        Player::Enter("Tabs/Search", "camp");
        ClickThrough({"Workshop/Row", "Details/Subscribe"});
        SaveScreenshot("workshop_details");
        ClickThrough({"Details/Play", "VictoryScreen/Start"});
        WaitForModels();
    }

    static LevelObject* Tent() {
        const auto objects = Scenes::FindAll<LevelObject>();
        const auto tent = std::ranges::find(objects, "ws-1", &LevelObject::PrefabId);
        return tent == objects.end() ? nullptr : *tent;
    }

    /// Clicks each once it is shown, and nothing is waited for.
    static void ClickThrough(std::initializer_list<const char*> controls) {
        for (const char* control : controls) {
            ASSERT_TRUE(StepUntil(
                [&] { return Player::Sees(control) && !Player::Sees("Splash") && !Player::Sees("Waiting"); }, 6000))
                << control;
            Player::Click(control);
            Settle();
        }
    }
};

// A suite of this name runs first, before drawing has started threads that a fork would lose.
using JourneyDeathTest = Journey;

TEST_F(JourneyDeathTest, WinningOpensTheNextLevelAndAnotherProcessFindsItOpen) {
    const auto firstVisit = [this] {
        StartGame();
        ClickThrough({"Consent/Accept", "Login/Agreement", "MainMenu/Pack1"});
        ASSERT_FALSE(PanelAt(1).IsActive());

        Player::ClickAt(PointOn(PanelAt(0)));
        Settle();
        ClickThrough({"VictoryScreen/Start", "DispatchButton", "VictoryScreen/Continue"});
        ASSERT_TRUE(IsIn(SceneNames::LevelSelector));
        EXPECT_TRUE(PanelAt(1).IsActive());
    };
    // The child ends without shutting down, so only what was saved on the way is left.
    ASSERT_EXIT((firstVisit(), ExitWithVerdict()), testing::ExitedWithCode(0), "");

    Restart();
    StartGame();
    ClickThrough({"MainMenu/Pack1"});
    EXPECT_EQ(PanelAt(0).StarsCount(), 5);
    EXPECT_TRUE(PanelAt(1).IsActive());
}

TEST_F(Journey, AnotherUserFindsPlaysWinsAndRatesALevelWithAnImportedModel) {
    PublishCampSite();
    PlayCampSite();
    SaveScreenshot("workshop_level_started");
    ASSERT_TRUE(Tent());
    EXPECT_TRUE(Tent()->Object().FindInChildren<MeshRenderer>()->SharedMaterial()->MainTexture.V());

    ClickThrough({"DispatchButton", "VictoryScreen/Like", "VictoryScreen/Continue", "Workshop/Row"});
    EXPECT_EQ(Player::FindWidgets("Details/OwnStars/Filled").size(), 5u);
    EXPECT_FALSE(Player::GetWidget("Details/Like").Get<Button>().IsInteractable());
    EXPECT_GT(Vendors::Workshop().FindObject(2)->Rating(), 0.5f);
}

// Files that somebody put into the workshop's folder by hand, past the editor.
TEST_F(Journey, ALevelWhoseModelHasAHostileTextureIsPlayedWithTheModelBare) {
    const fs::path files = PublishCampSite();
    Files::Write(files / "canvas.png", CraftedPictures::Announcing(CraftedPictures::Png(CraftedPictures::Pattern()),
                                                                   PictureFormat::Png, 65536, 16385));
    PlayCampSite();
    ASSERT_TRUE(Tent());
    EXPECT_FALSE(Tent()->Object().FindInChildren<MeshRenderer>()->SharedMaterial()->MainTexture.V());
    EXPECT_TRUE(WasLogged("The texture canvas.png announces 65536 × 16385 pixels"));
}

TEST_F(Journey, ALevelWhoseModelCrashesItsReaderIsPlayedWithTheModelLeftOut) {
    const fs::path files = PublishCampSite();
    const fs::path corpus = Folders::Assets().parent_path() / "fuzz" / "corpus" / "model";
    const fs::path crashing =
        ModelPack::Unpack(Files::ReadText(corpus / "refused-obj-crashes-its-reader"), TempFolder() / "crash").value();
    for (const fs::path& file : Files::List(crashing.parent_path()))
        fs::copy_file(file, files / (file == crashing ? "tent.obj" : file.filename()),
                      fs::copy_options::overwrite_existing);
    PlayCampSite();
    // Its place is kept, with nothing to show.
    ASSERT_TRUE(Tent());
    EXPECT_FALSE(Tent()->Object().FindInChildren<MeshRenderer>());
    EXPECT_TRUE(WasLogged("The workshop object 1 cannot be used: tent.obj: its reader crashed"));
    ClickThrough({"DispatchButton", "VictoryScreen/Continue"});
}

// A level may name many user-made objects, and what their models take together is bound too.
TEST_F(Journey, ALevelWhoseModelsWouldPassTheirAllowanceIsPlayedWithThemLeftOut) {
    PublishCampSite();
    PlayCampSite({.Vertices = 3, .TexturePixels = WorkshopLevelObject::LevelAllowance.TexturePixels});
    ASSERT_TRUE(Tent());
    EXPECT_FALSE(Tent()->Object().FindInChildren<MeshRenderer>());
    EXPECT_TRUE(WasLogged("The workshop object 1 cannot be used: tent.obj: with its"));
    EXPECT_TRUE(WasLogged("more than they may have together (3)"));
    ClickThrough({"DispatchButton", "VictoryScreen/Continue"});
}

}
}
