/*
 * Plays the level editor through its own widgets against a workshop kept in a temporary folder,
 * publishing models and levels and then checking what arrived. The fixture installs that workshop
 * and opens an editor level; each test then clicks, types and steps frames. Results are read from
 * several sides: the workshop's list of items, the files in an item's folder, the text on screen
 * and the level as saved. Item numbers count up from 1 in order of publishing, and many
 * expectations rest on that order. The workshop is reached through one global slot, so signing in
 * again changes what later calls see.
 */
#include <gmock/gmock.h>

#include <regex>

#include "platform/input/InputFeed.h"
#include "platform/io/Files.h"
#include "platform/io/Folders.h"
#include "platform/render/Bitmap.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Dropdown.h"
#include "scene/objects/LevelObject.h"
#include "scene/objects/WorkshopLevelObject.h"
#include "scene/vendors/Vendors.h"
#include "scene/vendors/folder/FolderWorkshop.h"
#include "support/Screenshots.h"
#include "support/app/EditorTest.h"
#include "support/app/Levels.h"
#include "support/app/UserModels.h"

namespace Branwick {
namespace {

using namespace Player;
using testing::AllOf;
using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class PublishingTest : public EditorTest {
protected:
    // The workshop goes in before the level starts, so the editor never runs here with another one
    // in its place.
    PublishingTest() {
        SignIn(1);
        StartLevel({.IsEditor = true});
    }

    // Replaces the installed workshop by one for the given user over the same folder. What an
    // earlier user published therefore stays there, which is how a test can meet an item that
    // belongs to somebody else.
    void SignIn(std::uint64_t user) {
        Vendors::Install(std::make_shared<FolderWorkshop>(TempFolder() / "workshop", user));
    }
    // Asks the installed workshop anew at each call. Do not keep the reference across SignIn,
    // since it belongs to the workshop that SignIn replaces.
    static const WorkshopObjectList& Items() { return Vendors::Workshop().WorkshopObjects(); }

    // Serves for a first publishing and for an update alike, as both go through the same button.
    // It does not check the outcome: the caller must look for the notice, the items or the problem
    // shown in the dialog.
    static void PublishLevel() {
        Click("Toolbar/Publish");
        Click("PublishDialog/Ok");
        Step(20);
    }
    // Gives paths relative to the item's folder, so expectations need not know where the temporary
    // folder lies. The order is the one the listing returns, and the callers compare it in order.
    static std::vector<std::string> FilesOf(const IWorkshopObject& item) {
        std::vector<std::string> names;
        for (const auto& file : Files::ListRecursively(item.DataPath()))
            names.push_back(file.lexically_relative(item.DataPath()));
        return names;
    }
};

TEST_F(PublishingTest, AModelBecomesAnObjectThatALevelDependsOn) {
    EnableDrawing();
    WriteTexturedModel(Folders::Data() / "Models/tent.obj");
    // The argument is the place in the model dropdown, where 0 is the empty choice, so 1 is the
    // first model.
    PublishModel(1);
    SaveScreenshot("editor_own_object");
    ASSERT_EQ(Items().size(), 1u);
    EXPECT_EQ(Items()[0]->Title(), "tent.obj");
    EXPECT_THAT(FilesOf(*Items()[0]), ElementsAre("canvas.png", "tent.mtl", "tent.obj", "tent.obj.data"));
    PublishModel(1);
    EXPECT_EQ(Items().size(), 1u) << "an update made a second item";

    Tap(KeyCode::F5);
    Click("Tabs/Workshop");
    // A workshop tile is named after its item's number, so the first item published is ws-1.
    Place("Author", "ws-1", {38, 34});
    const LevelObject& placed = *Game::Runtime().LevelEditorRuntime.SelectedLevelObject;
    EXPECT_EQ(placed.Parameters().Width, 2);
    EXPECT_EQ(TextOf("Template"), "tent.obj");
    EXPECT_TRUE(placed.Object().FindInChildren<MeshRenderer>()->SharedMaterial()->MainTexture.V());

    Click("Toolbar/Publish");
    Click("PublishDialog/Ok");
    // The notice stands for seconds of real time, which a busy machine may spend on the frames before it is looked for;
    // and on such a machine the editor's own periodic save may show it while the publishing is still under way, so the
    // dialog, which closes once the item is done, must be gone too.
    EXPECT_TRUE(StepUntil([] { return Items().size() == 2 && !Sees("PublishDialog") && Sees("Saved"); }));
    // The wait above only records a failure and carries on, so the size is asserted before
    // Items()[1] is touched.
    ASSERT_EQ(Items().size(), 2u);
    EXPECT_THAT(Items()[1]->Tags(), ElementsAre("medium", "level"));
    EXPECT_EQ(Bitmap::Decode(Files::ReadBytes(Items()[1]->Preview()->Url()))->Width(), 896);
    // The list comes through a callback that writes into this local, hence the Step before it is
    // read. A failed query would hold no value, and value() would throw.
    std::vector<std::uint64_t> children;
    Items()[1]->GetChildren([&](const auto& ids) { children = ids.value(); });
    Step();
    EXPECT_THAT(children, ElementsAre(1));

    // Opens the level again from its saved file, so the number and the placed object must come
    // from what was written and not from the running editor. The model was item 1, so the level is
    // item 2.
    StartLevel({.IsEditor = true, .SavedLevel = ShareLevel(ModelSerializer::OpenStream("Untitled").value())});
    WaitForModels();
    EXPECT_EQ(Level().GeneralModel.PublishedFileId.V(), 2u);
    EXPECT_EQ(Level().LevelObjectsModel.Objects.Count(), 1) << "its template was not fetched";
    Tap(KeyCode::F5);
    ClickAt(ScreenPointOf({38, 34}));
    EXPECT_EQ(TextOf("Template"), "tent.obj");
}

TEST_F(PublishingTest, AModelReadsNothingOutsideItsFolderAndABrokenOneIsExplained) {
    // A real picture one folder above Models, which is where the material's ../secret.png leads.
    // Being decodable, it can be missing from the item only because of where it lies.
    Files::Write(Folders::Data() / "secret.png", Bitmap(2, 2).EncodePng());
    Files::Write(Folders::Data() / "Models/broken.fbx", "not a model");
    WriteTexturedModel(Folders::Data() / "Models/spy.obj", "../secret.png");
    Files::Write(Folders::Data() / "Models/junk.obj", "nothing here but words\n");
    Tap(KeyCode::F6);
    EXPECT_THAT(GetWidget("Model").Get<Dropdown>().Options(), ElementsAre("", "broken.fbx", "junk.obj", "spy.obj"))
        << "each model is named below the folder, as the maker would write it";
    // The reader's own words go to the log; the maker is told in the game's.
    for (const auto& [option, name] : {std::pair{1, "broken.fbx"}, {2, "junk.obj"}}) {
        Choose("Model", option);
        WaitForModels();
        EXPECT_THAT(TextOf("Result"), AllOf(HasSubstr(name), HasSubstr("cannot be used"))) << name;
        EXPECT_THAT(TextOf("Result"), Not(AnyOf(HasSubstr("aiScene"), HasSubstr("Validation")))) << name;
        EXPECT_FALSE(GetWidget("PublishObject").Get<Button>().IsInteractable());
    }
    // The counterpart of the check on the screen: the detail withheld from the maker must still
    // reach the log under the model's name.
    EXPECT_TRUE(WasLogged("junk.obj: "));

    // The third model in the list asserted above is spy.obj. It is published without its picture
    // instead of being turned down, so the item holds three files and no image.
    PublishModel(3);
    ASSERT_EQ(Items().size(), 1u);
    EXPECT_THAT(FilesOf(*Items()[0]), ElementsAre("spy.mtl", "spy.obj", "spy.obj.data"));
    Enter("DestroyFee", "-500");
    EXPECT_EQ(TextOf("DestroyFee"), "0") << "a demolition that pays";

    // Spoils the parameters of an item already published. It must end up neither waiting for ever
    // nor offered as a tile.
    Files::Write(Items()[0]->DataPath() / "spy.obj.data", "nonsense");
    Tap(KeyCode::F5);
    Click("Tabs/Workshop");
    Click("Author/Header");
    Step(5);
    EXPECT_FALSE(Sees("Author/Pending") || Sees("Tiles/ws-1"));

    // Another player's parameters are read as they come: each of these is refused, and a sound one is taken.
    const auto refused = [](const std::string& data) {
        // The reload must follow the write, and the wait must follow the reload; otherwise Failed
        // would still tell of the previous data.
        Files::Write(Items()[0]->DataPath() / "spy.obj.data", data);
        Click("WorkshopTools/Reload");
        WaitForModels();
        return WorkshopLevelObject::Find("ws-1")->Failed;
    };
    // Set side by side, each string is out of line in one field: 0 in the first, -1000 in the
    // eighth, 9 in the twelfth. The string accepted below has 0 in the eighth field, so zero is
    // allowed there where a negative number is not.
    for (const char* data : {"0|2|0|False|False|False|False|1000|False|False|False|0|False|False",
                             "2|2|0|False|False|False|False|-1000|False|False|False|0|False|False",
                             "2|2|0|False|False|False|False|1000|False|False|False|9|False|False"})
        EXPECT_TRUE(refused(data)) << data;
    EXPECT_FALSE(refused("2|2|1|False|False|False|False|0|False|False|False|0|False|False"));
    // A leeway out of bounds is brought within them rather than refused.
    EXPECT_FALSE(refused("2|2|1.5|False|False|False|False|1000|False|False|False|0|False|False"));
}

TEST_F(PublishingTest, AModelWithoutAPictureTakesItsMaterialsColour) {
    Files::Write(Folders::Data() / "Models/roof.obj",
                 "mtllib roof.mtl\nusemtl tiles\nv 0 0 0\nv 1 0 0\nv 0 1 1\nf 1 2 3\n");
    Files::Write(Folders::Data() / "Models/roof.mtl", "newmtl tiles\nKd 0.8 0.2 0.1\n");
    WriteTexturedModel(Folders::Data() / "Models/tent.obj");
    // The models are listed by name, so 1 is the roof and 2 the tent. Publishing them in that
    // order makes them ws-1 and ws-2, which the loop below relies on.
    PublishModel(1);
    PublishModel(2);
    ASSERT_EQ(Items().size(), 2u);

    Tap(KeyCode::F5);
    Click("Tabs/Workshop");
    // The tent's file names black beside its picture, and the picture is what shows.
    for (const auto& [id, tint] : {std::pair{"ws-1", Color(0.8f, 0.2f, 0.1f)}, {"ws-2", Color::White()}}) {
        Place("Author", id, {38, 34});
        const auto& look = *Game::Runtime()
                                .LevelEditorRuntime.SelectedLevelObject->Object()
                                .FindInChildren<MeshRenderer>()
                                ->SharedMaterial();
        EXPECT_NEAR(look.Tint.V().r, tint.r, 1e-4f) << id;
        EXPECT_NEAR(look.Tint.V().g, tint.g, 1e-4f) << id;
        EXPECT_NEAR(look.Tint.V().b, tint.b, 1e-4f) << id;
        // Empties the cell again, since the next round places its object on the same one.
        Tap(KeyCode::Delete);
    }
}

TEST_F(PublishingTest, ALevelWhoseItemWasDeletedIsPublishedAsANewOne) {
    PublishLevel();
    ASSERT_EQ(Level().GeneralModel.PublishedFileId.V(), 1u);
    // An item's folder bears its number, so this removes item 1 behind the editor's back while the
    // level still carries that number.
    std::filesystem::remove_all(TempFolder() / "workshop/1");

    Click("Toolbar/Publish");
    // The dialog goes by the number the level holds, so it still offers an update; that the item
    // is gone shows only once Ok is clicked.
    EXPECT_EQ(TextOf("PublishDialog/Ok"), "Update");
    Click("PublishDialog/Ok");
    Step(20);
    EXPECT_TRUE(Sees("Saved"));
    EXPECT_EQ(Level().GeneralModel.PublishedFileId.V(), 2u);
    ASSERT_EQ(Items().size(), 1u);
    EXPECT_EQ(Items()[0]->Id(), 2u);
    // The new number must be in the saved file as well as in memory, or the level once reopened
    // would point at the deleted item again.
    EXPECT_EQ(
        ModelSerializer::Deserialize(ModelSerializer::OpenStream("Untitled").value())->GeneralModel.PublishedFileId.V(),
        2u);
}

TEST_F(PublishingTest, AnUpdateRenewsOneCopyOfEachOfOurTagsAndKeepsTheRest) {
    PublishLevel();
    const std::filesystem::path record = TempFolder() / "workshop/1/item.json";
    // Puts two copies each of large and level around a foreign tag. The update takes out the first
    // large and the first level, leaving mine, level, large, and then appends its own medium and
    // level, which gives the five tags expected below.
    Files::Write(record, std::regex_replace(Files::ReadText(record), std::regex(R"("tags":\s*\[[^\]]*\])"),
                                            R"("tags": ["large", "level", "mine", "level", "large"])"));
    PublishLevel();
    ASSERT_EQ(Items().size(), 1u);
    EXPECT_THAT(Items()[0]->Tags(), ElementsAre("mine", "level", "large", "medium", "level"));
}

TEST_F(PublishingTest, AFailedPublishSaysWhyAndLeavesTheEditorUsable) {
    // Looks for the notice first, so a publishing that wrongly succeeded reads as "saved" in the
    // failure message and the text of a closed dialog is not asked for.
    const auto problem = [] { return Sees("Saved") ? "saved" : TextOf("PublishDialog/Problem"); };
    Click("Toolbar/Publish");
    Enter("PublishDialog/Title", "");
    Click("PublishDialog/Ok");
    EXPECT_THAT(problem(), HasSubstr("title"));
    EXPECT_FALSE(Sees("Loader"));

    Enter("PublishDialog/Title", "Mine");
    Click("PublishDialog/Ok");
    // A second press where Click left the pointer, straight after the first. It must not start
    // another publishing.
    InputFeed::MouseDown();
    InputFeed::MouseUp();
    // problem() looks for the Saved notice first, so one still standing from this publishing would
    // hide the refusal checked next.
    StepSeconds(4);
    EXPECT_EQ(Items().size(), 1u) << "a second click published twice";

    // The level still carries the number of the first user's item, so publishing it now is an
    // attempt to update what user 2 does not own.
    SignIn(2);
    PublishLevel();
    EXPECT_THAT(problem(), HasSubstr("another player"));

    // The item is made, and then a file stands where the upload's folder belongs.
    StartLevel({.IsEditor = true, .SavedLevel = LevelFromSource("", "Blocked")});
    Files::Write(Folders::Cache() / "Blocked", "");
    PublishLevel();
    EXPECT_THAT(problem(), HasSubstr("Failed to save file"));
    // The number is kept although the upload failed: the item had been made by then, as the second
    // after user 1's.
    EXPECT_EQ(
        ModelSerializer::Deserialize(ModelSerializer::OpenStream("Blocked").value())->GeneralModel.PublishedFileId.V(),
        2u);

    // A level name that would climb out of the cache folder. The publishing must stop before
    // anything is written there.
    StartLevel({.IsEditor = true, .SavedLevel = LevelFromSource("", "../escape")});
    PublishLevel();
    EXPECT_THAT(problem(), HasSubstr("no plain file name"));
    EXPECT_FALSE(std::filesystem::exists(Folders::Cache() / "../escape"));
}

}
}
