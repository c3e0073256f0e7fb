/*
 * Sends the editor's actions to the model and checks what they leave behind, from terrain, rails
 * and objects to productions, quests and undo snapshots. Sending an action may first store the
 * state before it in BWClient::Undo, depending on the time since earlier changes and on whether
 * the game is running. The undo tests therefore step the clock before they send. Other tests read
 * the model directly after the action.
 */
#include "game_state/actions/AddLevelObjectAction.h"
#include "game_state/actions/ChangeLevelObjectAction.h"
#include "game_state/actions/ChangeProductionRequirementsAction.h"
#include "game_state/actions/DeleteLevelObjectAction.h"
#include "game_state/actions/RenameLevelAction.h"
#include "game_state/actions/ResizeTerrainAction.h"
#include "game_state/actions/SetQuestAction.h"
#include "game_state/actions/SetTerrainLevelAction.h"
#include "game_state/actions/SetTerrainTextureAction.h"
#include "game_state/actions/SwitchArrowAction.h"
#include "game_state/rules/RailsUtils.h"
#include "game_state/rules/TerrainModelUtils.h"
#include "model_framework/format/BinaryWriter.h"
#include "platform/core/Random.h"
#include "support/simulation/StoryTest.h"

namespace Branwick {

using enum ResourceType;
using Resources = std::vector<ResourceType>;

using EditorActions = StoryTest;

TEST_F(EditorActions, ResizingMovesTheContentAndDropsWhatFallsOff) {
    Send(SetTerrainLevelAction{{{10, 0, 3}, {32, 19, 4}}});
    Send(SetTerrainTextureAction{{{12, 5, 7}}});
    LayTrack({{8, 2}, {12, 2}});
    Send(SwitchArrowAction{11, 2});
    PlaceSpan({15, 10}, {18, 10});
    const std::string tree = Place("Tree", {2, 2});

    // The new side is 24 and everything moves by (-10, 4): the level at (10, 0) goes to (0, 4) and
    // the texture at (12, 5) to (2, 9).
    Send(ResizeTerrainAction{24, -10, 4});
    const TerrainModel& terrain = Model().TerrainModel;
    EXPECT_EQ(TerrainModelUtils::GetLevel(terrain, 0, 4), 3);
    EXPECT_EQ(TerrainModelUtils::GetLevel(terrain, 22, 23), 4);
    EXPECT_EQ(TerrainModelUtils::GetTextureIndex(terrain, 2, 9), 7);
    // The track from x 8 to 12 lands on -2 to 2, of which 0, 1 and 2 are kept.
    EXPECT_EQ(std::ranges::count(Model().RailsModel.Rails.Value(), RailsUtils::Direction_E_W), 3);
    EXPECT_TRUE(Model().RailsModel.ArrowDirection[CellIndex({1, 6})]);
    EXPECT_EQ(Model().RailsModel.Bridges[CellIndex({8, 14})], RailsUtils::Direction_E_W);
    // Unlike track, an object that ends up outside the terrain is not dropped; it keeps its moved
    // cell, here with a negative X.
    EXPECT_EQ(Object(tree).Cell.V(), Vector2I(-8, 6));
    EXPECT_EQ(Host().TerrainSize, 24);

    EXPECT_THROW(Send(ResizeTerrainAction{0}), std::invalid_argument);
    EXPECT_THROW(Send(SetTerrainLevelAction{{{25, 0, 1}}}), std::out_of_range);
    // The two refused actions must leave a level that can still be started.
    EXPECT_NO_THROW(Start());
}

TEST_F(EditorActions, ObjectsArePlacedChangedAndRemovedWithinTheirTemplatesRules) {
    Send(AddLevelObjectAction{.PrefabId = "Boulder", .Position = {4.9f, 3, 7.1f}, .KeepAltitude = true});
    const std::string id = Model().LevelObjectsModel.Objects.Keys().at(0);
    // The cell takes the whole part of X and Z, 4.9 and 7.1. The height of 3 survives as an offset
    // because KeepAltitude is set.
    EXPECT_EQ(Object(id).Cell.V(), Vector2I(4, 7));
    EXPECT_EQ(Object(id).Offset.V(), Vec3(0, 3, 0));
    EXPECT_EQ(Object(id).Rotation.V(), 180);

    Send(ChangeLevelObjectAction{.RuntimeId = id, .Rotation = 100, .Scale = 2});
    // A rotation of 100 becomes the quarter turn 90, and the template brings the scale of 2 back
    // to 1.
    EXPECT_EQ(Object(id).Rotation.V(), 90);
    EXPECT_EQ(Object(id).Scale.V(), 1);

    Send(DeleteLevelObjectAction{id});
    EXPECT_TRUE(Model().LevelObjectsModel.Objects.IsEmpty());
}

TEST_F(EditorActions, ANewObjectNeverGetsAnIdThatTheLevelHolds) {
    for (int x = 0; x < 2; ++x) {
        // The same seed makes both placements draw the same numbers, so an id taken without a look
        // at the level would replace the first tree and leave one object.
        Random::Seed(1);
        Place("Tree", {x, 0});
    }
    EXPECT_EQ(Model().LevelObjectsModel.Objects.Count(), 2);
}

TEST_F(EditorActions, RequirementsMeanWhatTheKindOfProductionSays) {
    const std::string decompositor = Place("Decompositor", {1, 1});
    const std::string custom = Place("CustomRequirements", {5, 1});
    const std::string smelter = Place("Smelter", {9, 1});
    EXPECT_EQ(Production(decompositor).RequiredResources.Value(), Resources{Candy});

    // An id that no object has must be passed over without an exception.
    for (const std::string& id : {decompositor, custom, smelter, std::string("gone")})
        Send(ChangeProductionRequirementsAction{id, {Glue, Sand}, {Electricity, Coal, Workers, Coal}});
    // The decompositor swaps the lists: the second becomes its input, sorted so that equal
    // resources stand together, and the first one's leading entry its product. The custom
    // production takes the first list as its input, while the smelter keeps its input and takes
    // its product from the second.
    EXPECT_EQ(Production(decompositor).RequiredResources.Value(), (Resources{Workers, Coal, Coal, Electricity}));
    EXPECT_EQ(Production(decompositor).ProducingResource.V(), Glue);
    EXPECT_EQ(Production(custom).RequiredResources.Value(), (Resources{Glue, Sand}));
    EXPECT_EQ(Production(smelter).RequiredResources.Value(), Resources{IronOre});
    EXPECT_EQ(Production(smelter).ProducingResource.V(), Electricity);
}

TEST_F(EditorActions, QuestSlotsArePaddedAndClosedUp) {
    const std::string city = PlaceCity({1, 1}, {{Coal, 5}});
    // The city starts with one quest, so setting slot 2 also creates slot 1. Oil with a count of 0
    // stays in slot 1, but Coal with 0 removes slot 0, which held Coal, and the others move down
    // by one.
    Send(SetQuestAction{city, 2, 3, Tools});
    Send(SetQuestAction{city, 1, 0, Oil});
    Send(SetQuestAction{city, 0, 0, Coal});
    EXPECT_EQ(City(city).Quests.Value(), (std::vector<CityQuest>{{Oil, 0}, {Tools, 3}}));
}

TEST_F(EditorActions, UndoKeepsTheLastTwentyStatesAtMostOneASecond) {
    const auto rename = [&](int number, float secondsLater) {
        Runtime::StepFrame(secondsLater);
        Send(RenameLevelAction{std::to_string(number)});
    };
    for (int number = 1; number <= 22; ++number)
        rename(number, 1.5f);
    // Half a second after the change before, a rename adds no snapshot. Sending templates adds
    // none either, even after five seconds.
    rename(23, 0.5f);
    rename(24, 0.5f);
    Runtime::StepFrame(5);
    Send(Templates);

    ASSERT_EQ(BWClient::Undo.size(), 20u);
    // A snapshot holds the state before its action, so 22 renames store the empty start and 1 to
    // 21. The oldest two are pushed out, which leaves 2 to 21.
    EXPECT_EQ(ReadModel<BWModel>(BWClient::Undo.front().Bytes())->GeneralModel.LevelName.V(), "2");
    Model().Set(*ReadModel<BWModel>(BWClient::Undo.back().Bytes()));
    EXPECT_EQ(General().LevelName.V(), "21");

    BWClient::Undo.clear();
    // Once the game runs, changes are no longer recorded, however far apart they are.
    Start();
    rename(25, 5);
    EXPECT_TRUE(BWClient::Undo.empty());
}

// Snapshots share the stretches of stream they have in common, so the history is checked against whole streams: brush
// strokes change bytes in place, and longer names shift everything behind them.
TEST_F(EditorActions, UndoHoldsEachBrushStrokesLevelToTheByte) {
    constexpr int Strokes = 26, Side = 9;
    Send(ResizeTerrainAction{72});
    Random::Seed(3);
    for (int i = 0; i < 300; ++i)
        Place("Tree", {i % 70, 2 * (i / 70)});

    std::vector<std::vector<std::uint8_t>> before;
    for (int stroke = 0; stroke < Strokes; ++stroke) {
        Runtime::StepFrame(1.5f);
        // The expected stream is taken after the clock has moved and before anything is sent,
        // which is the state the snapshot should hold.
        before.push_back(WriteModel(Controller().Model()));
        // This happens at strokes 3, 10, 17 and 24. The rename then triggers the snapshot, and the
        // stroke follows with no time between, so there is still one snapshot per round.
        if (stroke % 7 == 3)
            Send(RenameLevelAction{std::string(stroke, 'n')});
        SetTerrainLevelAction brush;
        // Corners stay within 0 to 59 and 20 to 59, so a brush of 9 fits the terrain of 72.
        const Vector2I corner{(stroke * 11) % 60, 20 + (stroke * 5) % 40};
        for (int i = 0; i < Side * Side; ++i)
            brush.Level.push_back({corner.X + i % Side, corner.Y + i / Side, stroke % 3 - 1});
        Send(brush);
    }
    ASSERT_GT(before.back().size(), 4 * BinaryWriter::BlockSize) << "the level fits in too few blocks to share any";

    ASSERT_EQ(BWClient::Undo.size(), BWClient::UndoDepth);
    // With 26 strokes and a depth of 20, snapshot 0 belongs to stroke 6 and the last to stroke 25.
    for (std::size_t i = 0; i < BWClient::UndoDepth; ++i)
        EXPECT_EQ(BWClient::Undo[i].Bytes(), before[Strokes - BWClient::UndoDepth + i]) << "snapshot " << i;
}

}
