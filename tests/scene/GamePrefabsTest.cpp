/*
 * Exercises the template registry along three paths: through the shared holder across a change of
 * scene, through a registry built straight from the assets folder, and through one built from an
 * altered copy in a temporary folder. The last path feeds the constructor one wrong entry at a
 * time and reads the error it throws. Workshop objects live in static state that existing
 * registries see, so the test that adds them also clears them.
 */
#include "scene/templates/GamePrefabs.h"

#include <fmt/format.h>

#include <tuple>

#include "platform/core/Scenes.h"
#include "platform/io/Files.h"
#include "platform/io/Folders.h"
#include "platform/io/Json.h"
#include "scene/templates/PrefabsHolder.h"
#include "support/RuntimeTest.h"

namespace Branwick {
namespace {

using GamePrefabsTest = RuntimeTest;

TEST_F(GamePrefabsTest, TheRegistryLoadsOnceAndOutlivesTheSceneThatAskedForIt) {
    int loads = 0;
    PrefabsHolder::RegisterScene([&](GamePrefabs&) { ++loads; });
    Scenes::Register("Next", [] {});
    Component& caller = SceneObject::Create("Caller").Add<Component>();
    // Both checks run before the load has happened and return false. The count of 1 at the end
    // shows that asking twice does not load twice.
    EXPECT_FALSE(PrefabsHolder::Check(caller));
    EXPECT_FALSE(PrefabsHolder::Check(caller));
    Scenes::Load("Next");

    ASSERT_TRUE(StepUntil([] { return !Scenes::IsBusy(); }));
    // A component made after the scene change finds the registry ready, so it does not depend on
    // the caller that first asked.
    EXPECT_TRUE(PrefabsHolder::Check(SceneObject::Create("Later").Add<Component>()));
    EXPECT_EQ(loads, 1);
    EXPECT_NE(PrefabsHolder::Prefabs().FindLevelObject("oak"), nullptr);
}

TEST_F(GamePrefabsTest, LookUpsFallBackOrFindNothing) {
    const GamePrefabs prefabs(Folders::Assets());
    EXPECT_EQ(prefabs.FindBridgeObject("steel_bridge", false)->PrefabId, "steel_bridge");
    // With the flag false an unknown id gives the first bridge of the list itself, compared by
    // address. With true it gives the tunnel, while an unknown engine gives null.
    EXPECT_EQ(prefabs.FindBridgeObject("gone", false), &prefabs.BridgeObjects[0]);
    EXPECT_EQ(prefabs.FindBridgeObject("gone", true)->PrefabId, "stone_tunnel");
    EXPECT_EQ(prefabs.FindEngineObject("gone"), nullptr);
    EXPECT_EQ(UIPrefabs::GetGamepadButton(GamepadModel::N_A, GamepadButton::A), std::nullopt);

    // The object is added after the registry was built and is still found, as the same instance
    // and not a copy.
    const auto userMade = std::make_shared<LevelObjectTemplate>();
    userMade->PrefabId = "ws-7";
    GamePrefabs::AddWorkshopLevelObject(userMade);
    EXPECT_EQ(prefabs.FindLevelObject("ws-7"), userMade.get());
    EXPECT_TRUE(prefabs.LevelObjects().contains("ws-7"));
    GamePrefabs::ClearWorkshopLevelObjects();
    EXPECT_EQ(prefabs.FindLevelObject("ws-7"), nullptr);
}

TEST_F(GamePrefabsTest, AWrongFileIsReportedWithItsField) {
    // The cases below write broken files, so they work on a copy and leave the assets untouched.
    for (const char* folder : {"models", "templates"})
        std::filesystem::copy(Folders::Assets() / folder, TempFolder() / folder,
                              std::filesystem::copy_options::recursive);

    // Each entry is paired with text its error must contain. A fault inside an array is named by
    // index: the group below has size [2, 2], so in exit [0, 3] it is the 3 that is reported, as
    // elm.exit[1].
    const std::pair<const char*, const char*> cases[] = {
        {R"("oak": {})", "templates.oak: another level object"},
        {R"("elm": {})", "templates.elm: it needs a \"model\""},
        {R"("elm": {"model": "elm"})", "elm.model"},
        {R"("elm": {"model": "oak", "size": [0, 1]})", "elm.size[0]"},
        {R"("elm": {"model": "oak", "type": "Shrub"})", "elm.type"},
        {R"("elm": {"model": "oak", "fees": 5})", "elm.fees"},
        {R"("elm": {"model": "oak", "produces": "Logs", "exit": [0, 3]})", "elm.exit[1]"},
        {R"("elm": {"model": "oak", "city": true, "upgrade": "oak"})", "elm.upgrade"},
        {R"("elm": {"model": "oak", "bubbles": 100000})", "elm.bubbles"},
        {R"("glow": {"flare": "#ffffff", "flareSize": 0})", "glow.flareSize"},
    };
    for (const auto& [entry, field] : cases) {
        // Every case overwrites the same file, so the constructor meets one wrong entry at a time.
        // In the format string doubled braces stand for single ones, and the innermost pair takes
        // the entry.
        Files::Write(TempFolder() / "templates/objects/wrong.json",
                     fmt::format(R"([{{"group": "Forest", "size": [2, 2], "templates": {{{}}}}}])", entry));
        try {
            const GamePrefabs prefabs(TempFolder());
            // Reached when the constructor accepts the wrong entry, which must fail the test.
            ADD_FAILURE() << entry;
        } catch (const JsonError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("wrong.json"), std::string::npos) << message;
            EXPECT_NE(message.find(field), std::string::npos) << message;
        }
    }
    // Left in place, this file would raise its own error in the loads below and hide the one under
    // test.
    std::filesystem::remove(TempFolder() / "templates/objects/wrong.json");

    // The other files: a bridge given twice, and a role that nothing reads.
    const auto bridges = TempFolder() / "templates/bridges.json";
    const auto roles = TempFolder() / "templates/roles.json";
    const std::string firstBridges = Json::Load(bridges)[0].Text();
    const std::tuple<std::filesystem::path, std::string, const char*> others[] = {
        {bridges, firstBridges + ",", "another bridge has this id"},
        {roles, R"("crator": "crater",)", "crator"},
    };
    for (const auto& [file, insertion, field] : others) {
        const std::string original = Files::ReadText(file);
        std::string text = original;
        // Inserts right after the opening bracket, whether the file holds an array or an object.
        // That is why both insertions end with a comma: the old first element follows them.
        text.insert(text.find_first_of("[{") + 1, insertion);
        Files::Write(file, text);
        try {
            const GamePrefabs prefabs(TempFolder());
            ADD_FAILURE() << file;
        } catch (const JsonError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(file.filename().string()), std::string::npos) << message;
            EXPECT_NE(message.find(field), std::string::npos) << message;
        }
        // Restores the file so that the next case has a single fault.
        Files::Write(file, original);
    }
}

}
}
