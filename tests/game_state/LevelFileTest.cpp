/*
 * Follows a level through its file form: written, listed, opened, repaired, refused, and merged
 * into a live model. Save checks the level and its name before the old file is replaced, whereas
 * Serialize writes even a spoilt level, which lets the tests feed bad bytes to Deserialize. The
 * merge tests use BWModel::Set, which copies values from one model into another while keeping
 * records that exist in both. Change flags are part of that contract, so Attach and BeginUpdate
 * have to come before the merge whose changes are examined.
 */
#include "RulesFixture.h"

#include "game_state/files/LevelValidation.h"
#include "game_state/files/ModelSerializer.h"
#include "platform/io/Files.h"
#include "platform/io/Folders.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Branwick {

using namespace ModelSerializer;

namespace {

// The level as it was written when a word of this type name was another.
std::vector<std::uint8_t> WithTypeRenamed(const std::vector<std::uint8_t>& level, const std::string& typeName,
                                          const std::string& word, const std::string& oldWord) {
    // Both names are encoded by BinaryWriter before the search, so whatever it stores along with
    // the letters, such as a length, fits the shorter name too.
    const auto stored = [](const std::string& text) {
        BinaryWriter writer;
        writer.WriteString(text);
        const auto bytes = writer.Bytes();
        return std::string(bytes.begin(), bytes.end());
    };
    const std::string from = stored(typeName);
    // The word must occur in the type name, or replace throws out_of_range. Only its first
    // occurrence is changed.
    const std::string to = stored(std::string(typeName).replace(typeName.find(word), word.size(), oldWord));

    std::string bytes(level.begin(), level.end());
    // Without this check a type name absent from the level would leave the bytes as they are, and
    // the test would pass without reading an old form.
    EXPECT_NE(bytes.find(from), std::string::npos);
    // The search starts over after each replacement, so it ends only because the new text does not
    // contain the old one.
    for (std::size_t at; (at = bytes.find(from)) != std::string::npos;)
        bytes.replace(at, from.size(), to);
    return {bytes.begin(), bytes.end()};
}

}

using LevelFile = RulesFixture;

TEST_F(LevelFile, IsSavedListedAndOpenedByName) {
    EXPECT_EQ(EditorStoragePath(), Folders::Data());
    SetEditorStoragePath(TempFolder() / "my" / "levels");
    const auto level = Create("Summit", "BridgePiece");
    level->GeneralModel.SetMoney(5000);
    // The version set here is not kept: the level reads back as version 1.
    level->GeneralModel.Version.SetV(2);
    level->Attach();
    level->EndUpdate();
    Save(*level);
    // The name contains the level ending but does not finish with it, so LevelNames has to look at
    // the end of the name.
    Files::Write(EditorStoragePath() / "Old.bw2level.bytes.bak", "");

    EXPECT_EQ(LevelNames(), std::vector<std::string>{"Summit"});
    EXPECT_EQ(OpenStream("Valley"), std::nullopt);
    const auto read = Deserialize(OpenStream("Summit").value());
    EXPECT_EQ(read->GeneralModel.Version.V(), 1);
    EXPECT_EQ(read->GeneralModel.Money(), 5000);
    EXPECT_EQ(read->GeneralModel.BridgeId.V(), "BridgePiece");
    EXPECT_TRUE(read->GeneralModel.TunnelId.IsAbsent());
}

TEST_F(LevelFile, ASaveThatCannotSucceedLeavesTheOldFile) {
    Save(model);
    const auto saved = OpenStream("Untitled");

    model.TrainsModel.InitialTrainCount.SetV(2'000'000'000);
    EXPECT_THROW(Save(model), InvalidLevelError);
    // A valid count again, so that the refusals below can come only from the name.
    model.TrainsModel.InitialTrainCount.SetV(2);
    // Joined to the storage folder, these would lead out of it or into a subfolder. An absolute
    // path such as the last one replaces the folder altogether.
    for (const char* name : {"../Untitled", "a/b", "..", "/tmp/Untitled"}) {
        model.GeneralModel.LevelName.SetV(name);
        EXPECT_THROW(Save(model), FileError) << name;
    }
    EXPECT_EQ(OpenStream("Untitled"), saved);
    // One file in the whole folder also means that no half-written temporary file is left behind.
    EXPECT_EQ(Files::ListRecursively(TempFolder()).size(), 1u);
}

TEST_F(LevelFile, AnOldOneIsRepairedAndItsQuestsBecomeChallenges) {
    // Lists that are empty here are filled up to one entry per cell on reading, 72 * 72. That
    // leniency is limited: an empty ArrowDirection is refused in the next test.
    rails.Undeletable.Clear();
    rails.Tunnels.Clear();
    rails.TunnelSurfaceLevels.Clear();
    // A schedule with one item is padded with default items to six.
    model.ColorTrainsModel.BuildSchedule.SetValue({{3, 5}});
    model.GeneralModel.ChallengeB.Type.SetV(ChallengeType::DoNotPause);
    auto bytes = WithTypeRenamed(Serialize(model), ChallengeInfoProperty::TypeName(), "Challenge", "Quest");
    bytes = WithTypeRenamed(bytes, ModelProperty<ChallengeType>::TypeName(), "Challenge", "Quest");

    const auto read = Deserialize(bytes);
    EXPECT_EQ(read->RailsModel.Undeletable.Count(), 72 * 72);
    EXPECT_EQ(read->ColorTrainsModel.BuildSchedule.Value(),
              (std::vector<BuildScheduleItem>{{3, 5}, {}, {}, {}, {}, {}}));
    EXPECT_EQ(read->GeneralModel.ChallengeB.Type.V(), ChallengeType::DoNotPause);
}

TEST_F(LevelFile, OneThatCannotBePlayedIsRefusedWithTheReason) {
    // Pairs a part of the expected message with the change that spoils a level. The product of -72
    // and -72 is the right number of cells, so a check of the product alone would let that size
    // pass.
    const std::pair<const char*, void (*)(BWModel&)> cases[] = {
        {"72 by 71", [](BWModel& m) { m.TerrainModel.Height.SetV(71); }},
        {"-72 by -72", [](BWModel& m) { m.TerrainModel.Width.SetV(-72), m.TerrainModel.Height.SetV(-72); }},
        {"Levels", [](BWModel& m) { m.TerrainModel.Levels.RemoveAt(0); }},
        {"ArrowDirection", [](BWModel& m) { m.RailsModel.ArrowDirection.Clear(); }},
        {"BridgeSurfaceLevels", [](BWModel& m) { m.RailsModel.BridgeSurfaceLevels.Add({}); }},
        {"1000 cells wide", [](BWModel& m) { m.TerrainModel.Width.SetV(1000), m.TerrainModel.Height.SetV(1000); }},
        {"trains", [](BWModel& m) { m.TrainsModel.InitialTrainCount.SetV(1'000'000); }},
        {"Vagons has 129 entries",
         [](BWModel& m) {
             const auto train = std::make_shared<TrainModel>("Engine");
             for (int car = 0; car < 129; ++car)
                 train->Vagons.Add(std::make_shared<VagonModel>());
             m.TrainsModel.Trains.Add(0, train);
         }},
        {"Pool has 10001", [](BWModel& m) { m.ColorTrainsModel.Pool.SetValue(std::vector<ResourceType>(10'001)); }},
        {"Description is 65537 bytes", [](BWModel& m) { m.GeneralModel.Description.SetV(std::string(65'537, 'a')); }},
        {"Metadata is 2000 bytes",
         [](BWModel& m) {
             const auto tree = std::make_shared<LevelObjectModel>();
             tree->Metadata.SetV(std::string(2000, 'a'));
             m.LevelObjectsModel.Objects.Add("tree", tree);
         }},
        {"speed", [](BWModel& m) { m.GeneralModel.Speed.SetV(NAN); }},
        {"goods",
         [](BWModel& m) {
             // The two amounts are positive, but their sum of 4,000,000,000 does not fit a 32-bit
             // int, so adding them as ints before comparing would overflow.
             const auto customs = std::make_shared<ProductionModel>();
             customs->ProducedResources.SetV(2'000'000'000);
             customs->StoreSize.SetV(2'000'000'000);
             m.LevelObjectsModel.Productions.Add("customs", customs);
         }},
    };
    for (const auto& [reason, spoil] : cases) {
        BWModel spoilt;
        spoil(spoilt);
        // Serialized outside the expectation, so that the refusal can come only from Deserialize.
        const auto bytes = Serialize(spoilt);
        EXPECT_THAT([&] { Deserialize(bytes); }, testing::ThrowsMessage<InvalidLevelError>(testing::HasSubstr(reason)));
    }

    // The stream's own length is looked at before anything is read from it.
    EXPECT_THAT([] { Deserialize(std::vector<std::uint8_t>(LevelLimits::FileBytes + 1)); },
                testing::ThrowsMessage<InvalidLevelError>(testing::HasSubstr("bytes long")));
}

using MergeCopy = RulesFixture;

TEST_F(MergeCopy, CopiesEveryNumberAndFlag) {
    // Both models get the same records under the same ids, so that a path found in the source also
    // exists in the target.
    const auto furnish = [&](BWModel& level) {
        AddObject(level, "Mine", {1, 1});
        level.LevelObjectsModel.Productions.Add("Mine0", std::make_shared<ProductionModel>());
        level.LevelObjectsModel.Cities.Add("Mine0", std::make_shared<CityModel>());
        level.TrainsModel.Trains.Add(0, std::make_shared<TrainModel>("Engine1"));
        level.TrainsModel.Trains[0].Vagons.Add(std::make_shared<VagonModel>());
        level.Attach();
    };
    BWModel source;
    furnish(model);
    furnish(source);

    // Attaching reports every node, which is how the leaves are found without naming them.
    std::vector<std::pair<std::string, std::string>> leaves;
    // Walks a copy of the list, because setting a leaf may report a change and alter the list
    // during the loop.
    for (IModelProperty* node : std::vector(source.ChangedProperties())) {
        auto* leaf = dynamic_cast<IValueProperty*>(node);
        if (!leaf || !leaf->ToNumber() || leaf->Name().starts_with("GeneralModel.Money"))
            continue;
        // Flags are flipped, and numbers become 2, or 1 where they already were 2. The source
        // therefore differs from the target in each collected leaf, and a leaf that is not copied
        // shows.
        const bool isFlag = leaf->ToString() == "True" || leaf->ToString() == "False";
        leaf->SetFromText(isFlag ? (leaf->ToNumber() == 1 ? "False" : "True") : leaf->ToNumber() == 2 ? "1" : "2");
        leaves.emplace_back(leaf->Name(), leaf->ToString());
    }
    // Money is set through its own method and compared on its own, which is why the loop leaves it
    // out.
    source.GeneralModel.SetMoney(777);

    model.Set(source);
    // Guards against passing on an almost empty list of leaves.
    EXPECT_GT(leaves.size(), 60u);
    for (const auto& [path, value] : leaves)
        EXPECT_EQ(model.FindProperty(path)->ToString(), value) << path;
    EXPECT_EQ(model.GeneralModel.Money(), 777);
}

TEST_F(MergeCopy, KeepsLiveRecordsAdoptsNewOnesAndDropsTheRest) {
    LevelObjectModel& kept = AddObject("Tree", {1, 1});
    AddObject("Tree", {2, 2});
    // Asked once before the merge, so that the same question afterwards shows whether parameters
    // found for Tree outlive the change to Boulder.
    EXPECT_EQ(kept.GetParameters(controller)->DestroyFee, 100);
    model.ColorTrainsModel.Schedule.SetAt(3, 12);
    model.ColorTrainsModel.Pool.SetValue({ResourceType::ColorA, ResourceType::ColorB});
    model.Attach();
    // Changes count from here: attaching has reported the nodes, and the flags below must speak of
    // the merge alone.
    model.BeginUpdate();

    auto source = std::make_unique<BWModel>();
    // Becomes Tree0, the id of the kept object, so the merge updates that record in place and the
    // reference stays valid. Tree1 has no partner and is dropped; Water1 is new and adopted.
    AddObject(*source, "Tree", {9, 9}).SetPrefabId("Boulder");
    AddObject(*source, "Water", {3, 3});
    source->ColorTrainsModel.Schedule.SetValue({{0, 20}, {5, 10}});
    source->ColorTrainsModel.Pool.Add(ResourceType::ColorC);
    model.Set(*source);
    // The source goes before the checks, so nothing adopted from it may still depend on it.
    source.reset();

    EXPECT_EQ(model.LevelObjectsModel.Objects.Keys(), (std::vector<std::string>{"Tree0", "Water1"}));
    EXPECT_EQ(kept.Cell.V(), Vector2I(9, 9));
    EXPECT_TRUE(kept.GetParameters(controller)->IsPermanent);
    EXPECT_TRUE(model.LevelObjectsModel.Objects["Water1"].Cell.IsChanged());
    EXPECT_EQ(model.ColorTrainsModel.Schedule.Keys(), (std::vector{0, 5}));
    EXPECT_EQ(model.ColorTrainsModel.Schedule[0], 20);
    EXPECT_EQ(model.ColorTrainsModel.Pool.Value(), std::vector{ResourceType::ColorC});
    // Width and LevelName are equal in both models and stay unmarked. Height is equal too, yet the
    // merge reports it as changed.
    EXPECT_FALSE(terrain.Width.IsChanged());
    EXPECT_FALSE(model.GeneralModel.LevelName.IsChanged());
    EXPECT_TRUE(terrain.Height.IsChanged());
}

}
