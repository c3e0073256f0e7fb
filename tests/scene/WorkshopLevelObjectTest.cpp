#include "scene/objects/WorkshopLevelObject.h"

#include "platform/io/Files.h"
#include "scene/templates/PrefabsHolder.h"
#include "scene/vendors/Vendors.h"
#include "scene/vendors/folder/FolderWorkshop.h"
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

    /// Publishes the model with these parameters, and loads it as a user would.
    WorkshopLevelObject Fetch(const std::string& data) {
        Files::Write(Own() / "cube.obj.data", data);
        std::uint64_t id = 0;
        _workshop->UpdateItem(
            0, Own(), {"cube.obj", "cube.obj.data"}, "cube", "", {"levelobject"},
            [&](std::uint64_t created, const WorkshopError&, bool) { id = created; }, true);
        Step();
        WorkshopLevelObject object(id, "cube");
        object.Load();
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
        const WorkshopLevelObject object =
            Fetch(fmt::format("2|2|{}|False|False|False|False|0|False|False|False|0", tolerance));
        ASSERT_TRUE(object.Loaded) << tolerance;
        EXPECT_EQ(object.Parameters.Width, 2) << tolerance;
        EXPECT_EQ(object.Parameters.PlacementTolerance, read) << tolerance;
    }

    for (const char* data : {"0|2|0.5|False|False|False|False|0|False|False|False|0", "2|2|0.5"}) {
        const WorkshopLevelObject object = Fetch(data);
        EXPECT_FALSE(object.Loaded) << data;
        EXPECT_TRUE(object.Failed) << data;
    }
}

}
}
