// What the rules of play and the frame budget ask of the shipped templates.
#include <algorithm>
#include <map>
#include <set>

#include "game_state/parameters/GameConfiguration.h"
#include "localisation/Locale.h"
#include "platform/io/Files.h"
#include "platform/io/Folders.h"
#include "scene/templates/PrefabsHolder.h"
#include "support/RuntimeTest.h"

namespace Branwick {
namespace {

using Mechanics = ProductionObjectSpecialMechanics;

// Walks the templates that PrefabsHolder creates, so a newly added template is tested without
// being listed here. SCOPED_TRACE names the template in a failure.
class TemplateRulesTest : public RuntimeTest {
protected:
    // The pointers refer to templates held by _prefabs and stay usable for the whole test.
    std::vector<const LevelObjectTemplate*> Productions() const {
        std::vector<const LevelObjectTemplate*> productions;
        for (const auto& [id, object] : _prefabs.LevelObjects())
            if (object->Production)
                productions.push_back(object);
        return productions;
    }

    /// Makes a copy, so that everything the template names is followed up.
    ModelRef Build(const ModelTemplate& source) const {
        // Prototype must not throw; this is where a template naming something that cannot be built
        // shows up.
        EXPECT_NO_THROW(source.Object->Prototype());
        EXPECT_TRUE(source.Sound.empty() || Files::Exists(Folders::BuiltAssets() / "sounds" / (source.Sound + ".wav")));
        // A template without a model gets an empty one, so callers need no null check and its
        // emitter loop has nothing to do.
        const ModelRef model =
            source.Model.empty() ? std::make_shared<BakedModel>() : _prefabs.Models.Bake(source.Model);
        for (const BakedModel::Emitter& emitter : model->Emitters)
            EXPECT_TRUE(_prefabs.SmokePuffs.contains(emitter.Kind));
        return model;
    }

    /// What an effect plays, or lowers when it stops; one that lacks its clips does nothing at all.
    static std::size_t ClipsNeededBy(LevelObjectActivatorType kind) {
        using enum LevelObjectActivatorType;
        // A drawbridge needs two clips, the two animation kinds one, and other effects none.
        return kind == Drawbridge ? 2 : kind == StartAnimation || kind == AnimationSequence ? 1 : 0;
    }

    static bool HasIcon(const std::string& name) {
        return Files::Exists(Folders::Assets() / "icons" / (name + ".svg"));
    }

    const GamePrefabs& _prefabs = PrefabsHolder::Create();
};

TEST_F(TemplateRulesTest, EveryLevelObjectBuildsWithinItsFootprintAndItsBudget) {
    for (const auto& [id, object] : _prefabs.LevelObjects()) {
        SCOPED_TRACE(id);
        const LevelObjectParameters& parameters = object->Parameters;
        const ModelRef model = Build(*object);
        const bool isTree = parameters.Type == LevelObjectType::Tree;
        // The first matching case wins: a city that also produces gets 900 triangles, not 550. The
        // || binds tighter than the ?:, so productions and bridges share 550.
        const int budget = isTree ? 40 : object->City ? 900 : object->Production || parameters.IsBridge ? 550 : 160;
        // Showpieces get 1100 in place of whatever budget their kind would have.
        const bool isShowpiece = object->Group == "Activable";
        EXPECT_LE(model->TriangleCount(), isShowpiece ? 1100 : budget);
        if (object->Activator) {
            for (const std::string& sound : object->Activator->Sounds)
                EXPECT_TRUE(SoundClip::Load(sound)) << sound;
            EXPECT_TRUE(object->Activator->Icon.empty() || HasIcon(object->Activator->Icon));
            EXPECT_GE(model->Clips.size(), ClipsNeededBy(object->Activator->Type));
        }

        // Moving parts may reach further: a jib, a barrier.
        constexpr float Overhang = 0.3f;
        // Only the first node is measured, which leaves the moving parts in later nodes free to
        // reach out.
        const Bounds& body = model->Nodes[0].Geometry->LocalBounds();
        // Takes the farther of the two sides from the origin, so an off-centre body is caught as
        // well. With a Width of 2, x may reach 1 + 0.3 = 1.3 cells either way.
        const Vec3 reach = glm::max(body.Max, -body.Min) - Overhang;
        EXPECT_LE(reach.x, static_cast<float>(parameters.Width) / 2);
        EXPECT_LE(reach.z, static_cast<float>(parameters.Height) / 2);

        if (object->City) {
            EXPECT_EQ(parameters.Width, parameters.Height);
        }
        // A named rocket node must exist below the prototype; an empty name means that the object
        // has none.
        EXPECT_TRUE(object->RocketNode.empty() || object->Object->Prototype().FindDescendant(object->RocketNode));
    }
    for (const TemplateRef& effect : {_prefabs.Explosion, _prefabs.Construction, _prefabs.LavaBubble})
        EXPECT_NO_THROW(effect->Prototype());
}

TEST_F(TemplateRulesTest, StationsSuitTheirMechanics) {
    // Both sets gather what the loop meets, so that the checks after it can tell whether a
    // mechanic or colour is missing altogether.
    std::set<Mechanics> mechanics;
    std::set<ResourceType> colours;
    for (const LevelObjectTemplate* object : Productions()) {
        SCOPED_TRACE(object->PrefabId);
        const ProductionObjectParameters& production = object->Production->Parameters;
        const Mechanics kind = production.SpecialMechanics;
        mechanics.insert(kind);
        if (kind == Mechanics::ColorStation)
            colours.insert(production.ProducingResource);

        EXPECT_NO_THROW(object->Production->ConstructionPrefab->Prototype());
        // In a drive-through the exit must run the full Height of the footprint, neither shorter
        // nor longer.
        EXPECT_TRUE(!IsDrivethrough(kind) || production.ExitLength == object->Parameters.Height);
        EXPECT_TRUE(kind != Mechanics::Customs || object->Parameters.Width == object->Parameters.Height);
        // Electricity may not come from a production that works by time.
        EXPECT_FALSE(production.ProducingResource == ResourceType::Electricity && production.TimeBasedProduction);
        // These two kinds need exactly two clips, and the order counts because the first must be
        // "open". ASSERT stops the test before an index could run past the list.
        if (kind == Mechanics::Customs || kind == Mechanics::CountedDrivethrough) {
            const ModelRef model = _prefabs.Models.Bake(object->Model);
            ASSERT_EQ(model->Clips.size(), 2u);
            EXPECT_EQ(model->Clips[0]->Name, "open");
        }
    }
    // Each mechanic needs at least one station, except HyperloopMask, which is let off by name.
    for (const EnumMember& member : EnumMembers<Mechanics>())
        EXPECT_TRUE(member.Name == "HyperloopMask" || mechanics.contains(Mechanics(member.Value))) << member.Name;
    // Being a set, it counts different resources, so two stations of one colour do not make up for
    // a missing one.
    EXPECT_EQ(colours.size(), 8u);
}

TEST_F(TemplateRulesTest, EveryCargoCanBeMadeFromScratchAndHasItsWagon) {
    std::set<ResourceType> made;
    // Repeats until a pass adds nothing, so the order of templates does not matter. SIZE_MAX
    // differs from the empty set's size and forces the first pass. The set can only grow and
    // resources are finite, so the loop ends.
    for (size_t before = SIZE_MAX; before != made.size();) {
        before = made.size();
        for (const LevelObjectTemplate* object : Productions()) {
            const ProductionObjectParameters& production = object->Production->Parameters;
            // Time-based productions and those with other mechanics do not count as a source.
            const bool isMaker =
                !production.TimeBasedProduction && (production.SpecialMechanics == Mechanics::None ||
                                                    production.SpecialMechanics == Mechanics::ColorStation);
            // A maker that requires nothing passes at once, since all_of is true for an empty
            // list; these start the chain. A maker that needs two resources joins once both are in
            // the set.
            if (isMaker &&
                std::ranges::all_of(production.RequiredResources, [&](auto in) { return made.contains(in); }))
                made.insert(production.ProducingResource);
        }
    }

    std::set<ResourceType> carried{ResourceType::Electricity, ResourceType::Engineers};  // by wire, and by coach
    // A tender serves its engine, so what it carries does not count as cargo transport.
    for (const VagonTemplate& vagon : _prefabs.VagonObjects)
        if (!vagon.TenderForEngine)
            carried.insert(vagon.Parameters.CarriedResource);
    for (const EnumMember& resource : EnumMembers<ResourceType>()) {
        EXPECT_TRUE(made.contains(ResourceType(resource.Value))) << resource.Name;
        EXPECT_TRUE(carried.contains(ResourceType(resource.Value))) << resource.Name;
    }
}

TEST_F(TemplateRulesTest, EveryProductionNameAndEveryIconIsThere) {
    std::set<std::string_view> names;
    for (const LevelObjectTemplate* object : Productions()) {
        // A production may go without a name; it then neither needs a text nor accounts for one in
        // the check below.
        if (object->NameKey.empty())
            continue;
        names.insert(object->NameKey);
        EXPECT_TRUE(Locale::HasAccessor(object->NameKey))
            << object->PrefabId << " is named " << object->NameKey << ", which assets/texts/English.txt lacks";
    }
    // A production's name ends in Prod; one that no template uses is left over from a template that has gone.
    for (const auto& [key, text] : Locale::Translation(Locale::Locales::English)) {
        if (key.ends_with("Prod")) {
            EXPECT_TRUE(names.contains(key)) << "no production is named " << key;
        }
    }

    for (const std::string& icon : _prefabs.UI.ResourceIcons)
        EXPECT_TRUE(HasIcon(icon)) << icon;
    for (const TintedIcon& icon : _prefabs.UI.ChallengeIconsDark)
        EXPECT_TRUE(HasIcon(icon.Name)) << icon.Name;
    for (const EngineTemplate& engine : _prefabs.EngineObjects)
        EXPECT_TRUE(HasIcon(engine.Icon)) << engine.Icon;
}

TEST_F(TemplateRulesTest, CarsFitTheTrackAndStopWithinEveryStation) {
    // The declared length must lie in range and also agree with the model, whose size along z may
    // differ by at most 0.12.
    const auto expectFit = [&](const ModelTemplate& car, float length) {
        SCOPED_TRACE(car.PrefabId);
        EXPECT_TRUE(length >= 0.5f && length <= 0.9f);
        const Bounds bounds = Build(car)->RestBounds();
        EXPECT_NEAR(bounds.Size().z, length, 0.12f);
        EXPECT_LE(bounds.Max.y, 0.5f);
    };
    for (const VagonTemplate& vagon : _prefabs.VagonObjects)
        expectFit(vagon, vagon.Parameters.Length);

    // The shortest exit of all stations is the strictest case, so an engine that can stop there
    // can stop in the others.
    int shortestExit = INT32_MAX;
    for (const LevelObjectTemplate* object : Productions())
        shortestExit = std::min(shortestExit, object->Production->Parameters.ExitLength);
    const GameConfiguration settings;
    for (const EngineTemplate& engine : _prefabs.EngineObjects) {
        const EngineParameters& parameters = engine.Parameters;
        expectFit(engine, parameters.Length);
        // Braking is taken with as many vagons as the settings allow the engine. The stopping
        // distance is v * v / (2 * a): speed 2 and braking 1 need 2 cells, so the shortest exit
        // must be longer than 2.
        const float braking = settings.GetEngineDeceleration(parameters, settings.GetMaxVagons(parameters));
        EXPECT_LT(parameters.Speed * parameters.Speed / (2 * braking), static_cast<float>(shortestExit))
            << engine.PrefabId;
    }
}

TEST_F(TemplateRulesTest, NoEngineOfAnAgeIsTheWorseChoiceInEveryWay) {
    // The first 24 engines stand in groups of four, one group per generation; the last three are
    // outside the comparison.
    constexpr size_t Variants = 4, GarageSize = 24;
    ASSERT_EQ(_prefabs.EngineObjects.size(), GarageSize + 3);
    for (size_t i = 0; i < GarageSize; ++i) {
        const EngineParameters& engine = _prefabs.EngineObjects[i].Parameters;
        // The position fixes the generation: engine 6 gives 6 / 4 + 1 = 2. Inserting an engine in
        // the middle shifts all that follow.
        EXPECT_EQ(engine.Generation, static_cast<int>(i / Variants) + 1);
        // Rounds i down to the start of its group: engine 6 is compared with 4 to 7.
        for (size_t j = i - i % Variants; j < i - i % Variants + Variants; ++j) {
            const EngineParameters& rival = _prefabs.EngineObjects[j].Parameters;
            // Against each rival an engine must be faster, accelerate harder or have the lower
            // Upgrade. Two engines equal in all three fail in both directions.
            EXPECT_TRUE(i == j || engine.Speed > rival.Speed || engine.Acceleration > rival.Acceleration ||
                        engine.Upgrade < rival.Upgrade)
                << i << " against " << j;
        }
    }
}

TEST_F(TemplateRulesTest, SpansAreMadeOfSectionsThatThePlannerCanLay) {
    for (const BridgeObject& span : _prefabs.BridgeObjects) {
        SCOPED_TRACE(span.PrefabId);
        // Electrified and plain track must begin with different templates, not one shared by both.
        EXPECT_NE(span.StartSection.For(true), span.StartSection.For(false));
        for (const bool electrified : {false, true}) {
            const LevelObjectParameters& start = span.StartSection.For(electrified)->Parameters;
            // The last comparison makes the start section a bridge exactly when the span is not a
            // tunnel.
            EXPECT_TRUE(start.Width == 1 && start.IsTunnel == span.IsTunnel && start.IsBridge != span.IsTunnel);
            // For tunnels the check ends at the start section.
            if (span.IsTunnel)
                continue;
            const int mainWidth = span.MainSection.For(electrified)->Parameters.Width;
            EXPECT_TRUE(mainWidth == 2 || mainWidth == 3);
            // A width of 1 can make up any remainder: with main sections of 3, a gap of 5 is 3 + 1
            // + 1.
            EXPECT_EQ(span.FillSection.For(electrified)->Parameters.Width, 1);
        }
    }
}

}
}
