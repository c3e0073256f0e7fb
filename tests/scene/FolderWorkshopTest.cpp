#include "scene/vendors/folder/FolderWorkshop.h"

#include <limits>

#include "platform/io/Files.h"
#include "platform/io/Json.h"
#include "support/RuntimeTest.h"

namespace Branwick {
namespace {

class FolderWorkshopTest : public RuntimeTest {
protected:
    FolderWorkshopTest() { Files::Write(TempFolder() / "level" / "bw2level.bytes", "level"); }

    /// The error of an update to one's own item, or the empty text.
    std::string Update(std::uint64_t id) {
        std::string answer = "no answer";
        Workshop.UpdateItem(
            id, TempFolder() / "level", {"bw2level.bytes"}, "Title", "", {},
            [&](std::uint64_t, const WorkshopError& error, bool) { answer = error ? *error : ""; }, false);
        Step();
        return answer;
    }

    FolderWorkshop Workshop{TempFolder() / "workshop", 1};
};

TEST_F(FolderWorkshopTest, AnItemRevisedAsOftenAsCanBeCountedRefusesAnotherRevision) {
    std::uint64_t id = 0;
    Workshop.CreateItem([&](std::uint64_t made, const WorkshopError&) { id = made; });
    Step();
    ASSERT_NE(id, 0u);
    ASSERT_EQ(Update(id), "");

    const auto item = TempFolder() / "workshop" / std::to_string(id) / "item.json";
    std::string text = Files::ReadText(item);
    const auto revision = text.find("\"revision\":");
    ASSERT_NE(revision, std::string::npos);
    text.replace(revision, text.find_first_of(",}", revision) - revision,
                 "\"revision\":" + std::to_string(std::numeric_limits<int>::max()));
    Files::Write(item, text);

    EXPECT_NE(Update(id), "");
    EXPECT_NE(Files::ReadText(item).find(std::to_string(std::numeric_limits<int>::max())), std::string::npos)
        << "the item is left as it was";
}

}
}
