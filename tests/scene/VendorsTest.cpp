/*
 * Pins down what callers get from the stand-alone vendors when there is nothing to give. The
 * workshop is fetched through Vendors and must still call back with an empty result and no error.
 * The preferences holder is built directly and must keep zero and the empty string apart from a
 * missing key.
 */
#include "scene/vendors/Vendors.h"

#include "scene/vendors/DummyWorkshop.h"
#include "scene/vendors/PlayerPrefsDataHolder.h"
#include "support/RuntimeTest.h"

namespace Branwick {
namespace {

using VendorsTest = RuntimeTest;

TEST_F(VendorsTest, TheStandAloneWorkshopIsUnavailableAndAnswersAtOnce) {
    IWorkshop& workshop = Vendors::Workshop();
    EXPECT_FALSE(workshop.Available());
    EXPECT_TRUE(workshop.WorkshopObjects().empty());
    EXPECT_EQ(Vendors::Environment().Id(), Vendors::IdStandalone);

    int answers = 0;
    workshop.CreateItem([&](std::uint64_t id, const WorkshopError& error) {
        EXPECT_EQ(id, 0u);
        EXPECT_FALSE(error);
        ++answers;
    });
    workshop.LoadObject(5, [&](const WorkshopObjectRef& item, const WorkshopError& error) {
        EXPECT_FALSE(item);
        EXPECT_FALSE(error);
        ++answers;
    });
    // No frame is stepped here, so a callback put off to a later one would leave the count below
    // 2.
    EXPECT_EQ(answers, 2);
}

// A stored 0 that read as missing would give way to the caller's default, or to another holder's value.
TEST_F(VendorsTest, ThePreferencesHolderTellsAStoredZeroFromNothing) {
    PlayerPrefsDataHolder holder;
    EXPECT_EQ(holder.ReadInt("Count"), std::nullopt);
    holder.Write("Count", 0);
    EXPECT_EQ(holder.ReadInt("Count"), 0);
    holder.Write("Name", std::string_view(""));
    EXPECT_EQ(holder.ReadString("Name"), "");
    holder.Delete("Count");
    EXPECT_EQ(holder.ReadInt("Count"), std::nullopt);
}

}
}
