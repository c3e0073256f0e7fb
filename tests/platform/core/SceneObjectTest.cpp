/*
 * Checks the life of scene objects: the order of their hooks, what survives an exception, how
 * transforms combine, and how scenes replace each other. Components write each hook into a diary
 * held by the fixture, which the tests read and empty between steps. Creation and activation act
 * at once, while starting, updating and destroying wait for the next step.
 */
#include "platform/core/SceneObject.h"

#include <gmock/gmock.h>

#include "platform/core/ObjectTemplate.h"
#include "platform/core/Scenes.h"
#include "support/RuntimeTest.h"

namespace Branwick {
namespace {

using testing::ElementsAre;
using Diary = std::vector<std::string>;

// Writes a line for each hook. Its order is handed to the scheduler through UpdateOrder, so a test
// can set it against the order of the tree.
struct Diarist : Component {
    Diarist(Diary& diary, std::string name, int order = 0) : Pages(diary), Name(std::move(name)), Order(order) {}
    void OnWake() override { Write("wake"); }
    void OnEnable() override { Write("enable"); }
    void OnStart() override { Write("start"); }
    void OnUpdate() override { Write("update"); }
    void OnLateUpdate() override { Write("late"); }
    void OnDisable() override { Write("disable"); }
    void OnDestroy() override { Write("destroy"); }
    int UpdateOrder() const override { return Order; }
    void Write(const char* what) { Pages.push_back(Name + " " + what); }

    // A reference to the fixture's diary, so the entries of several components form one sequence
    // and outlive the components.
    Diary& Pages;
    std::string Name;
    int Order;
};

struct SceneObjectTest : RuntimeTest {
    Diary Pages;
    // Emptying it on each read makes every expectation cover just what happened since the last
    // one.
    Diary Read() { return std::exchange(Pages, {}); }
};

TEST_F(SceneObjectTest, HooksRunInTheirOrder) {
    // Building the prototype wakes nothing, and the scene search below does not find it even with
    // inactive objects included.
    const ObjectTemplate pair("Pair", [&](SceneObject& root) {
        root.Add<Diarist>(Pages, "a");
        // Order -1 puts b ahead of its parent in start, update and late update, whereas waking and
        // enabling still go from parent to child.
        root.CreateChild("Child").Add<Diarist>(Pages, "b", -1);
        EXPECT_TRUE(Pages.empty());
    });
    EXPECT_NE(pair.Prototype().Find<Diarist>(), nullptr);
    EXPECT_EQ(Scenes::Find<Diarist>(Inactive::Include), nullptr);

    const Handle object = pair.Instantiate();
    EXPECT_THAT(Read(), ElementsAre("a wake", "a enable", "b wake", "b enable"));
    Step();
    EXPECT_THAT(Read(), ElementsAre("b start", "a start", "b update", "a update", "b late", "a late"));

    object->Child(0).SetActive(false);
    Step();
    EXPECT_THAT(Read(), ElementsAre("b disable", "a update", "a late"));

    // Enabled again, b gets no second start. Destroy is put off to the end of the frame: the
    // handle still holds, both components update once more, and all are disabled before the first
    // is destroyed.
    object->Child(0).SetActive(true);
    object->Destroy();
    EXPECT_TRUE(object);
    Step();
    EXPECT_THAT(Read(), ElementsAre("b enable", "b update", "a update", "b late", "a late", "a disable", "b disable",
                                    "a destroy", "b destroy"));
    EXPECT_FALSE(object);
    EXPECT_THROW(object->Name(), std::logic_error);
}

TEST_F(SceneObjectTest, AnExceptionIsLoggedWithItsPlaceAndTheFrameGoesOn) {
    struct Faulty : Component {
        void OnUpdate() override { throw std::runtime_error("derailed"); }
    };
    SceneObject::Create("Yard").CreateChild("Wagon").Add<Faulty>();
    SceneObject::Create("Witness").Add<Diarist>(Pages, "a");
    Step();
    EXPECT_EQ(TakeExceptions("Faulty::OnUpdate on Yard/Wagon: derailed"), 1);
    // The witness finished its frame after the other component threw.
    EXPECT_EQ(Pages.back(), "a late");
}

TEST_F(SceneObjectTest, TransformsComposeAndEulerAnglesReadBackExactly) {
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& child = parent.CreateChild("Child");
    child.SetLocalPosition({0, 0, 1});
    EXPECT_EQ(child.Position(), Vec3(0, 0, 1));
    const auto revision = child.TransformRevision();

    // Yaw 90 turns the child's local (0, 0, 1) to (1, 0, 0), and the scale of 2 makes it (2, 0,
    // 0). The child was not touched itself, but its revision must change with its parent's.
    parent.SetEuler({0, 90, 0});
    parent.SetLocalScale(2);
    EXPECT_EQ(parent.Euler().y, 90);
    EXPECT_NE(child.TransformRevision(), revision);
    EXPECT_LT(glm::distance(child.Position(), {2, 0, 0}), 1e-5f) << "yaw is clockwise from above";

    // Without a parent, local and world values are the same, so the child takes over the position
    // and the scale of 2.
    child.SetParentKeepingWorld(nullptr);
    EXPECT_LT(glm::distance(child.LocalPosition(), {2, 0, 0}), 1e-5f);
    EXPECT_EQ(child.LocalScale(), Vec3(2));
    EXPECT_LT(glm::distance(ToEuler(FromEuler({20, 250, 310})), {20, 250, 310}), 1e-3f);
    EXPECT_LT(glm::distance(ToEuler(Facing({1, -1, 0})), {45, 90, 0}), 1e-3f);
    // Hanging an object under its own child would close a loop in the tree.
    EXPECT_THROW(parent.SetParent(&parent.CreateChild("Inner")), std::logic_error);
}

TEST_F(SceneObjectTest, ScenesReplaceOrJoinAndKeptObjectsSurvive) {
    Scenes::Register("First", [&] { SceneObject::Create("A").Add<Diarist>(Pages, "a"); });
    Scenes::Register("Second", [] { SceneObject::Create("B"); });
    Scenes::Register("Broken", [] { throw std::runtime_error("no scenery"); });
    // A load is not done when the call returns; it must finish in later steps, and the result is
    // true only if it did so without failing.
    const auto finish = [](const SceneOperation& operation) {
        EXPECT_FALSE(operation.IsDone());
        return StepUntil([&] { return operation.IsDone(); }) && !operation.HasFailed();
    };

    ASSERT_TRUE(finish(Scenes::Load(0)));
    const Handle first = Scenes::Find<Diarist>();
    const Handle kept = SceneObject::Create("Kept");
    kept->KeepAcrossScenes();

    ASSERT_TRUE(finish(Scenes::Load("Second", LoadMode::Additive)));
    EXPECT_EQ(Scenes::Active().Name(), "First");
    EXPECT_EQ(Scenes::FindLoaded("Second")->Roots().at(0)->Name(), "B");

    // Neither failure may unload what is there, so the object from the first scene is still alive.
    EXPECT_FALSE(finish(Scenes::Load("Unknown")));
    EXPECT_FALSE(finish(Scenes::Load("Broken", LoadMode::Additive)));
    EXPECT_EQ(TakeExceptions("no scenery"), 1);
    EXPECT_TRUE(first);

    ASSERT_TRUE(finish(Scenes::Load("Second")));
    EXPECT_EQ(Scenes::Loaded().size(), 1u);
    EXPECT_FALSE(first);
    EXPECT_TRUE(kept);
}

}
}
