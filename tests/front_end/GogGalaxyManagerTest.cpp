/*
 * Checks that there is one manager at a time, from its creation to its destruction.
 */
#include "front_end/start_up/GogGalaxyManager.h"

#include "support/RuntimeTest.h"

namespace Branwick {
namespace {

using GogGalaxyManagerTest = RuntimeTest;

TEST_F(GogGalaxyManagerTest, TheFirstStaysAndASecondRemovesItself) {
    EXPECT_FALSE(GogGalaxyManager::IsInitialized());
    GogGalaxyManager& first = GogGalaxyManager::Instance();
    EXPECT_TRUE(GogGalaxyManager::IsInitialized());
    const Handle<SceneObject> second = SceneObject::Create("GogGalaxyManager");
    second->Add<GogGalaxyManager>();
    Step();

    // The handle reads as false once its object is gone, where a plain reference would dangle.
    EXPECT_FALSE(second);
    EXPECT_EQ(&GogGalaxyManager::Instance(), &first);
    first.Object().Destroy();
    Step();
    EXPECT_FALSE(GogGalaxyManager::IsInitialized());
}

}
}
