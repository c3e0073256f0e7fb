#include "scene/objects/WorkshopLevelObject.h"

#include <sys/stat.h>

#include "platform/io/Files.h"
#include "scene/templates/PrefabsHolder.h"
#include "scene/vendors/Vendors.h"
#include "scene/vendors/folder/FolderWorkshop.h"
#include "support/CraftedPictures.h"
#include "support/RuntimeTest.h"

namespace Branwick {
namespace {

class WorkshopLevelObjectTest : public RuntimeTest {
protected:
    WorkshopLevelObjectTest() {
        Vendors::Install(_workshop);
        PrefabsHolder::Create();
        Files::Write(Own() / "cube.obj", "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 1\nf 1 2 3\nf 1 3 4\n");
    }

    std::filesystem::path Own() const { return TempFolder() / "own"; }

    /// Publishes the model with these parameters, and starts loading it as a user would.
    std::unique_ptr<WorkshopLevelObject> Publish(const std::string& data, std::vector<std::string> files = {}) {
        Files::Write(Own() / "cube.obj.data", data);
        files.insert(files.begin(), {"cube.obj", "cube.obj.data"});
        std::uint64_t id = 0;
        _workshop->UpdateItem(
            0, Own(), files, "cube", "", {"levelobject"},
            [&](std::uint64_t created, const WorkshopError&, bool) { id = created; }, true);
        Step();
        auto object = std::make_unique<WorkshopLevelObject>(id, "cube");
        object->Load();
        return object;
    }

    /// Until its model has arrived or been refused, which the reader's time limit bounds.
    std::unique_ptr<WorkshopLevelObject> Fetch(const std::string& data, std::vector<std::string> files = {}) {
        auto object = Publish(data, std::move(files));
        while (object->Loading())
            Step();
        return object;
    }

private:
    std::shared_ptr<FolderWorkshop> _workshop = std::make_shared<FolderWorkshop>(TempFolder() / "workshop", 1);
};

// Another player's file may ask for anything; a leeway outside what the editor offers is brought back within it.
TEST_F(WorkshopLevelObjectTest, KeepsTheParametersOfItsFileWithinBounds) {
    const struct {
        const char* Tolerance;
        float Read;
    } cases[] = {{"0.5", 0.5f}, {"0", 0}, {"1", 0.75f}, {"7", 0.75f}, {"-2", 0}};
    for (const auto& [tolerance, read] : cases) {
        const auto object = Fetch(fmt::format("2|2|{}|False|False|False|False|0|False|False|False|0", tolerance));
        ASSERT_TRUE(object->Loaded) << tolerance;
        EXPECT_EQ(object->Parameters.Width, 2) << tolerance;
        EXPECT_EQ(object->Parameters.PlacementTolerance, read) << tolerance;
    }

    for (const char* data : {"0|2|0.5|False|False|False|False|0|False|False|False|0", "2|2|0.5"}) {
        const auto object = Fetch(data);
        EXPECT_FALSE(object->Loaded) << data;
        EXPECT_TRUE(object->Failed) << data;
    }
}

// The model's reader may take seconds, so loading only starts it: the frames go on, and the template gets its shapes
// once they arrive. A model that is refused leaves the template without shapes, and says why in the log.
TEST_F(WorkshopLevelObjectTest, ItsModelArrivesInALaterFrame) {
    const std::string data = "2|2|0.5|False|False|False|False|0|False|False|False|0";
    std::vector<std::string> arrived;
    const Subscription watch =
        WorkshopLevelObject::ModelArrived.Subscribe([&](const std::string& id) { arrived.push_back(id); });
    auto object = Publish(data);
    EXPECT_TRUE(object->Loading());
    EXPECT_FALSE(object->Loaded);
    EXPECT_EQ(object->Parameters.Width, 2);
    while (object->Loading())
        Step();
    EXPECT_TRUE(object->Loaded);
    EXPECT_EQ(arrived, std::vector<std::string>{object->PrefabId});
    SceneObject& made = object->Object->Instantiate();
    EXPECT_EQ(made.ChildCount(), 1);

    Files::Write(Own() / "cube.obj", "v 0 0 0\nf 1 2 3\n");
    object = Fetch(data);
    EXPECT_TRUE(object->Failed);
    EXPECT_EQ(arrived.size(), 1U);
    EXPECT_EQ(object->Object->Instantiate().ChildCount(), 0);

    // Nothing to be seen is not offered as an object.
    const std::uint64_t id = object->PublishedFieldId();
    const std::filesystem::path model = Vendors::Workshop().FindObject(id)->DataPath() / "cube.obj";
    std::filesystem::remove(model);
    ASSERT_EQ(mkfifo(model.c_str(), 0600), 0);
    WorkshopLevelObject pipe(id, "cube");
    pipe.Load();
    EXPECT_FALSE(pipe.Loading());
    EXPECT_TRUE(pipe.Failed);
    EXPECT_TRUE(WasLogged("holds no model"));

    // Its parameters are read by the same way as its model, which a link put in their place does not bend.
    const std::filesystem::path parameters = TempFolder() / "outside.data";
    Files::Write(parameters, data);
    Files::Write(model.parent_path() / "cube.obj", "v 0 0 0\nv 1 0 0\nv 1 1 0\nf 1 2 3\n");
    std::filesystem::remove(model.string() + ".data");
    std::filesystem::create_symlink(parameters, model.string() + ".data");
    WorkshopLevelObject linked(id, "cube");
    linked.Load();
    EXPECT_TRUE(linked.Failed);
    EXPECT_FALSE(linked.Loading());
}

// Each model is bound on its own, but a level may name many of them: a model that would take the level's user-made
// objects past their allowance is left out, and says why in the log; the others are shown, and one that goes makes
// room.
TEST_F(WorkshopLevelObjectTest, ModelsThatWouldPassTheLevelsAllowanceAreLeftOut) {
    const std::string data = "2|2|0.5|False|False|False|False|0|False|False|False|0";
    Files::Write(Own() / "cube.obj",
                 "mtllib cube.mtl\nv 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 1\nvt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\n"
                 "usemtl look\nf 1/1 2/2 3/3\nf 1/1 3/3 4/4\n");
    Files::Write(Own() / "cube.mtl", "newmtl look\nmap_Kd cube.png\n");
    Files::Write(Own() / "cube.png", CraftedPictures::Png(CraftedPictures::Pattern()));
    const std::vector<std::string> files{"cube.mtl", "cube.png"};
    const ModelSize one = [&] {
        const auto probe = Fetch(data, files);
        return WorkshopLevelObject::InUse();
    }();
    ASSERT_GT(one.Vertices, 0U);
    ASSERT_EQ(one.TexturePixels, 4U);
    EXPECT_EQ(WorkshopLevelObject::InUse().Vertices, 0U);

    const struct {
        const char* Case;
        ModelSize Allowance;
        std::size_t Shown;
        const char* Refusal;
    } cases[] = {
        {"vertices of two and a half",
         {one.Vertices * 5 / 2, one.TexturePixels * 10},
         2,
         "vertices, the level's user-made objects would have"},
        {"texture of one and a half",
         {one.Vertices * 10, one.TexturePixels * 3 / 2},
         1,
         "texture pixels, the level's user-made objects would have"},
        {"room for all", WorkshopLevelObject::LevelAllowance, 4, nullptr},
    };
    for (const auto& [name, allowance, shown, refusal] : cases) {
        SCOPED_TRACE(name);
        WorkshopLevelObject::SetLevelAllowance(allowance);
        std::vector<std::unique_ptr<WorkshopLevelObject>> level;
        for (int i = 0; i < 4; ++i)
            level.push_back(Publish(data, files));
        while (std::ranges::any_of(level, &WorkshopLevelObject::Loading))
            Step();
        const auto loaded = static_cast<std::size_t>(std::ranges::count_if(level, &WorkshopLevelObject::Loaded));
        EXPECT_EQ(loaded, shown);
        EXPECT_EQ(std::ranges::count_if(level, &WorkshopLevelObject::Failed), 4 - static_cast<int>(shown));
        EXPECT_EQ(WorkshopLevelObject::InUse().Vertices, shown * one.Vertices);
        for (const auto& object : level)
            EXPECT_EQ(object->Object->Instantiate().ChildCount(), object->Loaded ? 1 : 0);
        if (!refusal)
            continue;
        EXPECT_TRUE(WasLogged(refusal));

        std::erase_if(level, [](const auto& object) { return object->Loaded; });
        EXPECT_EQ(WorkshopLevelObject::InUse().Vertices, 0U);
        EXPECT_TRUE(Fetch(data, files)->Loaded);
    }
}

}
}
