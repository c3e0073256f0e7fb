/*
 * Drives the level editor through simulated keys, clicks and drags, then checks the level model,
 * the widgets and the stored files. The fixture opens a fresh editor level before each test body.
 * Its helpers turn vertices and world offsets into screen points, so most input goes through the
 * camera as a player's would. Model and editor state are read live from Level() and EditorState(),
 * while Saved() reads the store, which tells an edit from a saved edit. Changes that should be
 * undone separately need LetAnUndoStepPass() between them, and the helpers about the selection
 * need a selected object.
 */
#include <gmock/gmock.h>

#include <tuple>

#include "editor/objects/LevelEditorObjectVC.h"
#include "editor/objects/LevelEditorPreviewGenerator.h"
#include "editor/terrain/LevelEditorCursorController.h"
#include "editor/terrain/TerrainEditorController.h"
#include "game_state/rules/ProductionModelUtils.h"
#include "game_state/rules/TerrainModelUtils.h"
#include "platform/core/Screen.h"
#include "platform/input/InputFeed.h"
#include "platform/io/Files.h"
#include "platform/io/Folders.h"
#include "platform/render/Camera.h"
#include "platform/render/casts/BoxCollider.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Dropdown.h"
#include "scene/camera/HeadView.h"
#include "scene/level/LevelLoader.h"
#include "scene/objects/LevelObject.h"
#include "simulation/BWController.h"
#include "support/Screenshots.h"
#include "support/app/EditorTest.h"
#include "support/app/Levels.h"

namespace Branwick {
namespace {

using namespace Player;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr Vector2I Middle{38, 34};

class LevelEditorTest : public EditorTest {
protected:
    // No saved level is named, so a test begins on the blank terrain of 72 by 72 cells. Tests that
    // need certain content call StartLevel again with a SavedLevel.
    LevelEditorTest() { StartLevel({.IsEditor = true}); }

    static int LevelAt(Vector2I vertex) {
        return TerrainModelUtils::GetLevel(Level().TerrainModel, vertex.X, vertex.Y);
    }
    // Aims a tenth of a unit past the vertex. Level tools round the pointer to the nearest vertex
    // and painting takes the cell it lies in, so the same point serves both: 38.1 gives vertex 38
    // and cell 38. A level is half a unit high, hence the factor; without it, clicks on raised
    // ground would miss.
    static void ClickVertex(Vector2I vertex) {
        ClickAt(Vec2(Game::Camera().WorldToScreen(Vec3(vertex.X + 0.1f, 0.5f * LevelAt(vertex), vertex.Y + 0.1f))));
    }
    // Looks the object up in the model by its runtime id at the moment of the call. Something must
    // be selected, and the result belongs to whatever is selected then, so ids that are needed
    // after the next placement have to be copied.
    static LevelObjectModel& Selected() {
        return Level().LevelObjectsModel.Objects[EditorState().SelectedLevelObject->RuntimeId];
    }
    // Reads the level back from storage rather than from memory, so it shows what was last
    // written. The level has to exist, since value() insists on a stream.
    static std::unique_ptr<BWModel> Saved(const std::string& name) {
        return ModelSerializer::Deserialize(ModelSerializer::OpenStream(name).value());
    }
    // Position of the resource in the list the dropdowns are filled from. A name that is not in
    // the list gives the length of the list, one past its last option.
    static int OptionOf(const std::string& resource) {
        const auto names = LevelEditorObjectVC::ResourceNames();
        return static_cast<int>(std::ranges::find(names, resource) - names.begin());
    }
    // Both points are offsets in world units from where the object stood before the drag. The
    // centre is read once, so the end point does not shift while the object moves with the
    // pointer.
    static void DragGizmo(const Vec3& from, const Vec3& to) {
        const Vec3 centre = EditorState().SelectedLevelObject->Object().Position();
        Drag({Vec2(Game::Camera().WorldToScreen(centre + from)), Vec2(Game::Camera().WorldToScreen(centre + to))});
    }
};

TEST_F(LevelEditorTest, TheBrushCoversWhatItsShapeAndSizeSay) {
    LevelEditorRuntime& editor = EditorState();
    const auto brush = [&](float x, float z) {
        return LevelEditorCursorController::Brush(editor, Level().TerrainModel, {x, 0, z});
    };
    // Levels belong to vertices, so the pointer is rounded: (10.3, 20.7) goes to (10, 21), and the
    // untouched brush adds its four neighbours. The result runs row by row, then by column.
    editor.Mode = LevelEditorStateMode::ChangeLevel;
    EXPECT_THAT(brush(10.3f, 20.7f),
                ElementsAre(Vector2I(10, 20), Vector2I(9, 21), Vector2I(10, 21), Vector2I(11, 21), Vector2I(10, 22)));
    // Paint belongs to cells, so the pointer is cut down instead: 71.9 lies in cell 71. That is
    // the last cell of the terrain, and the neighbours at 72 are dropped rather than wrapped or
    // clamped.
    editor.Mode = LevelEditorStateMode::Paint;
    EXPECT_THAT(brush(71.9f, 71.9f), ElementsAre(Vector2I(71, 70), Vector2I(70, 71), Vector2I(71, 71)));

    std::vector<size_t> counts;
    for (editor.BrushSize = 0; editor.BrushSize <= editor.MaxBrushSize; ++editor.BrushSize)
        counts.push_back(brush(30.3f, 30.7f).size());
    // Nine counts mean that the sizes run from 0 to 8, both included. The five at size 2 is the
    // cross seen above.
    EXPECT_THAT(counts, ElementsAre(1, 4, 5, 12, 21, 24, 37, 52, 61));
}

TEST_F(LevelEditorTest, KeysAndButtonsChooseModesAndExpandGoesBackToTheLastButton) {
    const LevelEditorRuntime& editor = EditorState();
    int notices = 0;
    const Subscription counted = EditorState().Changed.Subscribe([&] { ++notices; });

    Tap(KeyCode::F5);
    EXPECT_EQ(editor.Mode, LevelEditorStateMode::Objects);
    Tap(KeyCode::F4);
    EXPECT_EQ(editor.Mode, LevelEditorStateMode::Rails);
    // Of two keys let go together, the later in the key order wins.
    InputFeed::KeyDown(KeyCode::F7);
    // F7 goes down and comes up first, yet its mode is the one expected. Both releases fall into
    // one step, so the order of the calls does not decide; with a Step between them, F1 would be
    // the last one heard.
    InputFeed::KeyDown(KeyCode::F1);
    Step();
    InputFeed::KeyUp(KeyCode::F7);
    InputFeed::KeyUp(KeyCode::F1);
    Step();
    EXPECT_EQ(editor.Mode, LevelEditorStateMode::Settings);

    // The mode is Settings by now, but it was chosen by key. Expand goes by the last mode button,
    // and before one is clicked that memory stands at Objects.
    Click("Modes/Collapse");
    Click("Expand");
    EXPECT_EQ(editor.Mode, LevelEditorStateMode::Objects) << "no mode button was used yet";
    Click("Modes/Paint");
    Tap(KeyCode::F1);
    Tap(KeyCode::F12);
    EXPECT_FALSE(Sees("Toolbar"));
    Click("Expand");
    EXPECT_EQ(editor.Mode, LevelEditorStateMode::Paint) << "a key's mode is not the one to go back to";

    // Eight presses reach the greatest size from any start, as the sizes end at 8. Presses beyond
    // it must leave the size alone.
    for (int press = 0; press < 8; ++press)
        Tap(KeyCode::RightBracket);
    EXPECT_EQ(editor.BrushSize, editor.MaxBrushSize);
    // Cleared so that the count below comes from the one press at the bound.
    notices = 0;
    Tap(KeyCode::RightBracket);
    EXPECT_EQ(editor.BrushSize, editor.MaxBrushSize);
    EXPECT_GT(notices, 0) << "a key at the bound is still heard";
    // F12 hides the editor, and the bracket key must then do nothing. The F5 below has to bring
    // the panels back as well as the mode, since a group header is clicked right after it.
    Tap(KeyCode::F12);
    Tap(KeyCode::LeftBracket);
    EXPECT_EQ(editor.BrushSize, editor.MaxBrushSize) << "the brush changed while the editor was hidden";

    Tap(KeyCode::F5);
    Click("Groups/Forest/Header");
    // The tiles come some steps after the group is opened, so the test waits for one before
    // clicking it.
    ASSERT_TRUE(StepUntil([] { return Sees("Tiles/oak"); }));
    Step();
    Click("Tiles/oak");
    ASSERT_EQ(editor.PlacingLevelObject, "oak");
    Tap(KeyCode::Escape);
    EXPECT_FALSE(editor.PlacingLevelObject);
}

TEST_F(LevelEditorTest, TerrainToolsActUnderTheBrushAndAreUndoneOneByOne) {
    // Changes made close together share one undo step. The pause sets the next group apart from
    // what came before; without it the undo counts at the end of this test would not hold.
    LetAnUndoStepPass();
    Tap(KeyCode::F1);
    ClickVertex(Middle);
    ClickVertex(Middle);
    EXPECT_EQ(LevelAt(Middle), 2);
    // (39, 35) is the diagonal neighbour of Middle. The cross-shaped brush reaches the four
    // straight neighbours and leaves the diagonals flat.
    EXPECT_EQ(LevelAt({39, 35}), 0);

    LetAnUndoStepPass();
    Click("Modes/SetLevel");
    // Shift has to be held across the whole click, as the tool reads it while acting. The vertex
    // goes from 2 to 1 here.
    InputFeed::KeyDown(KeyCode::LeftShift);
    ClickVertex(Middle);
    InputFeed::KeyUp(KeyCode::LeftShift);
    EXPECT_EQ(LevelAt(Middle), 1);

    LetAnUndoStepPass();
    Click("Modes/Paint");
    Click("Square");
    // A choice of the shape is told to the editor also when it is the shape already chosen, whose button is greyed.
    EXPECT_FALSE(GetWidget("Square").Get<Button>().IsInteractable());
    int told = 0;
    const Subscription telling = EditorState().Changed.Subscribe([&told] { ++told; });
    // Called directly because the greyed button takes no click. Exactly one notice is expected,
    // although the shape stays the same.
    TerrainEditorController::OnBrushShapeChange(LevelEditorStateBrushShape::Square);
    EXPECT_EQ(told, 1);
    Tap(KeyCode::RightBracket);
    const Rect atlas = GetWidget("Atlas").Get<Widget>().ScreenRect();
    // The atlas is a grid of eight by eight tiles, and the point is the middle of column 1 in row
    // 3. Counted row by row that is tile 3 * 8 + 1 = 25, the index looked for below.
    ClickAt(atlas.Min + atlas.Size() * Vec2(1.5f, 3.5f) / 8.f);
    ClickVertex({44, 40});
    // The square's side is one more than the brush size. The bracket key raised the size from 2 to
    // 3, so four by four cells are painted, well away from any edge.
    EXPECT_EQ(std::ranges::count(Level().TerrainModel.TextureIndices, 25), 16);
    SaveScreenshot("editor_paint");

    Click("Undo");
    EXPECT_EQ(std::ranges::count(Level().TerrainModel.TextureIndices, 25), 0);
    // The steps come back in reverse: first the paint, then the set level from 1 to 2, then both
    // raising clicks at once from 2 to 0. After that nothing is left, which shows that starting
    // the level was no undo step.
    Click("Undo");
    EXPECT_EQ(LevelAt(Middle), 2);
    Click("Undo");
    EXPECT_EQ(LevelAt(Middle), 0);
    EXPECT_FALSE(GetWidget("Undo").Get<Button>().IsInteractable());
}

TEST_F(LevelEditorTest, ResizingAndItsUndoKeepTheToolsInsideTheTerrain) {
    Tap(KeyCode::F3);
    // Leaves the tool pointing at a cell that the smaller terrain will not have, since its cells
    // end at 23.
    MoveTo(ScreenPointOf({55, 45}));
    LetAnUndoStepPass();
    Click("Resize");
    // Pulling the slider towards the corner of the screen sets the least size, 24. The size is not
    // applied until Ok is accepted.
    Drag({CentreOf(GetWidget("ResizeDialog/Size")), {0, 0}});
    // An offset that is no number makes Ok change nothing. The dialog stays open, so the offset
    // can be mended and Ok clicked again.
    Enter("OffsetX", "east");
    Click("ResizeDialog/Ok");
    EXPECT_EQ(Level().TerrainModel.Width.V(), 72);
    Enter("OffsetX", "-4");
    Click("ResizeDialog/Ok");
    EXPECT_EQ(Level().TerrainModel.Width.V(), 24);
    ClickAt({1270, 10});

    Click("Undo");
    EXPECT_EQ(Level().TerrainModel.Width.V(), 72);
    // The highlights are kept per cell and must be made anew for the restored size: 72 * 72 =
    // 5184. The steps after this let the tools run once more, where a list left at 24 * 24 would
    // be read out of range.
    EXPECT_EQ(Game::Runtime().RailsRuntime.CellHilights.size(), 72u * 72);
    Step(2);
}

// The editor looks from further back than play, and its screen reaches past the terrain from there.
TEST_F(LevelEditorTest, TheCameraPansByDragButtonsKeysAndArrowsOnceZoomedIn) {
    const auto eye = [] { return Game::Camera().Object().Position(); };
    const Vec2 middle = Screen::Size() / 2.0f + Vec2(200, 0);
    for (int notch = 0; notch < 6; ++notch)
        TurnWheel(middle, 1);
    // The zoom eases in over time. It has to come to rest before the eye's position is taken as
    // the starting point, or its movement would count as panning.
    StepSeconds(3);

    const Vec3 zoomed = eye();
    // The ground follows the pointer, so a drag to the right moves the camera to the left. That is
    // why the movement along the camera's right is expected below -1.
    Drag({middle, middle + Vec2(15, 0), middle + Vec2(90, 0)}, 2);
    StepSeconds(2);
    EXPECT_LT(glm::dot(eye() - zoomed, Game::Camera().Object().Right()), -1) << "the drag";

    // The keys that move the play camera, and the buttons that leave the left one to the tools, whatever is chosen.
    Click("Modes/ChangeLevel");
    // Records the level of each vertex. There is one more vertex than cells along both axes, hence
    // the loops that include the width and the height.
    const auto ground = [] {
        std::vector<int> levels;
        for (int y = 0; y <= Level().TerrainModel.Height.V(); ++y)
            for (int x = 0; x <= Level().TerrainModel.Width.V(); ++x)
                levels.push_back(LevelAt({x, y}));
        return levels;
    };
    const std::vector<int> untouched = ground();
    // Pairs a key with the direction it should move the eye. The dot product measures the way made
    // in that direction, so a movement to the wrong side fails as well as none.
    for (const auto& [key, ahead] : {std::pair(KeyCode::W, HeadView::Up()), {KeyCode::LeftArrow, -HeadView::Right()}}) {
        const Vec3 before = eye();
        InputFeed::KeyDown(key);
        Step(20);
        InputFeed::KeyUp(key);
        StepSeconds(2);
        EXPECT_GT(glm::dot(eye() - before, ahead), 1) << "the key " << static_cast<int>(key);
    }
    for (const MouseButton button : {MouseButton::Right, MouseButton::Middle}) {
        const Vec3 before = eye();
        MoveTo(middle);
        Step();
        InputFeed::MouseDown(button);
        Step();
        // Six small moves with a step after each, 90 units in all, so that the drag is seen as a
        // movement and not as one jump.
        for (int i = 1; i <= 6; ++i) {
            MoveTo(middle + Vec2(15.0f * i, 0));
            Step();
        }
        InputFeed::MouseUp(button);
        StepSeconds(2);
        EXPECT_LT(glm::dot(eye() - before, Game::Camera().Object().Right()), -1) << static_cast<int>(button);
    }
    // A level tool was chosen all along. Equal levels show that neither the keys nor the two
    // buttons set it to work.
    EXPECT_EQ(ground(), untouched);
}

TEST_F(LevelEditorTest, NoLevelIsLostToNewUndoOrTheAutosave) {
    EXPECT_TRUE(Sees("NoLevels")) << "an empty list of saved levels says why";
    // One second more than a minute, which is long enough for the autosave to have run.
    StepSeconds(61);
    EXPECT_THAT(ModelSerializer::LevelNames(), ElementsAre("Untitled")) << "a new level is saved like any other";
    Tap(KeyCode::F7);
    Enter("Funds", "333");
    StepSeconds(61);
    // This second fresh level could take the same name. It has no edits, and the autosave must
    // pass it over: the 333 stays stored, and the list of names further down holds one Untitled.
    StartLevel({.IsEditor = true});
    StepSeconds(61);
    EXPECT_EQ(Saved("Untitled")->GeneralModel.Funds.V(), 333) << "a fresh level replaced the saved one";

    NewLevel("First-one!");
    Tap(KeyCode::F7);
    Enter("Funds", "111");
    StepSeconds(61);
    // The dash and the exclamation mark are dropped from the typed name, so First-one! is stored
    // as Firstone.
    EXPECT_EQ(Saved("Firstone")->GeneralModel.Funds.V(), 111);

    Click("SaveAs");
    NameLevel("Second");
    // Undo takes back the funds, from 111 to 10000, but not the new name. The save therefore goes
    // to Second, and Firstone keeps its 111. If the name were undone too, the older level would be
    // overwritten.
    Click("Undo");
    Click("Save");
    EXPECT_EQ(Saved("Firstone")->GeneralModel.Funds.V(), 111) << "undo brought the old name back";
    EXPECT_EQ(Saved("Second")->GeneralModel.Funds.V(), 10000);

    Enter("Funds", "222");
    // The cleaned name is taken already, so the dialog reports a problem and stays open. The next
    // name adds no level to the list either, and the third is accepted. The new level starts with
    // nothing to undo.
    NewLevel("Firstone");
    EXPECT_TRUE(Sees("NameDialog/Problem"));
    NameLevel("关卡");
    NameLevel("Third");
    EXPECT_FALSE(GetWidget("Undo").Get<Button>().IsInteractable());
    EXPECT_THAT(ModelSerializer::LevelNames(), UnorderedElementsAre("Untitled", "Firstone", "Second", "Third"));

    Click("Open");
    EXPECT_FALSE(Sees("NoLevels"));
    Click("SavedLevel");
    FinishLoading();
    Click("Save");
    EXPECT_EQ(Level().GeneralModel.Funds.V(), 111);
    EXPECT_EQ(Saved("Firstone")->GeneralModel.Time3Stars.V(), 180);

    Click("Toolbar/New");
    // Typed without clicking the field first, so the dialog must give it the focus as it opens.
    // The spaces in the name are kept.
    InputFeed::Type("Typed at once");
    Step();
    Click("NameDialog/Ok");
    EXPECT_EQ(Level().GeneralModel.LevelName.V(), "Typed at once");
}

TEST_F(LevelEditorTest, AFailedSaveIsShownInsteadOfTheNotice) {
    // A plain file stands where the storage path needs a folder, so nothing can be written below
    // it and the save has to fail.
    Files::Write(TempFolder() / "file", "");
    ModelSerializer::SetEditorStoragePath(TempFolder() / "file/levels");
    Click("Save");
    EXPECT_TRUE(Sees("Failure"));
    EXPECT_FALSE(Sees("Saved"));
}

TEST_F(LevelEditorTest, ALevelThatCannotStartLeavesTheEditorAndItsWorkAlone) {
    Files::Write(ModelSerializer::EditorStoragePath() / "Broken.bw2level.bytes", "not a level");
    LetAnUndoStepPass();
    Tap(KeyCode::F7);
    // More trains than a level can start with. The play-test must be refused with a message that
    // names the number, and the editor must stay.
    Enter("InitialTrainCount", "5000");
    Click("PlayTest");
    FinishLoading();
    EXPECT_THAT(TextOf("Failure/Text"), HasSubstr("5000 trains"));

    Click("Open");
    Click("SavedLevel");
    FinishLoading();
    EXPECT_THAT(TextOf("Failure/Text"), HasSubstr("not opened"));
    // Neither refusal may replace the level being edited: the typed count is still there, and so
    // is the step that undoes it.
    EXPECT_EQ(Level().TrainsModel.InitialTrainCount.V(), 5000);
    EXPECT_TRUE(GetWidget("Undo").Get<Button>().IsInteractable());
}

TEST_F(LevelEditorTest, ALevelMadeFromNothingIsWonInAPlayTestAndComesBackUnchanged) {
    NewLevel("Timber");
    Tap(KeyCode::F1);
    ClickVertex({46, 44});
    Place("Productions", "lumber_camp", {30, 33});
    Enter("Rotation", "90");
    Enter("InitialResources", "2");
    // Copied, because Selected() will mean the station and then the city after the next
    // placements.
    const std::string camp = Selected().Id.V();
    Place("Stations", "station", {39, 35});
    Enter("Rotation", "270");
    const std::string station = Selected().Id.V();
    Place("Cities", "city_1", {40, 39});
    // Each resource is offered under its own name, in the order of those names.
    const std::vector<std::string>& resources = GetWidget("Quest0/Resource").Get<Dropdown>().Options();
    ASSERT_GE(resources.size(), 4U);
    EXPECT_THAT(std::vector(resources.begin(), resources.begin() + 4),
                ElementsAre("Airplanes", "Appliances", "Bat", "BlackPotion"));
    Choose("Quest0/Resource", OptionOf("Logs"));
    Enter("Quest0/Count", "1");

    // Sets the oak apart in the undo history, so that one undo takes away the oak and leaves the
    // camp, the station and the city.
    LetAnUndoStepPass();
    Place("Forest", "oak", {35, 34});
    Click("Undo");
    EXPECT_EQ(Level().LevelObjectsModel.Objects.Count(), 3);
    Click("Resize");
    // A click on the middle of the slider picks 76, so the stored level differs in width from a
    // fresh one and a lost size would show. The raised vertex has to survive the resize.
    Click("ResizeDialog/Size");
    Click("ResizeDialog/Ok");
    Click("Save");

    const auto saved = ModelSerializer::OpenStream("Timber");
    // Opens and saves twice, since a change that builds up from one visit to the next may not show
    // after the first. The stored content is compared as a whole.
    for (int visit = 0; visit < 2; ++visit) {
        Click("Open");
        Click("SavedLevel");
        FinishLoading();
        EXPECT_FALSE(Game::Runtime().LevelEditorRuntime.SelectedLevelObject) << "an object came selected";
        Click("Save");
    }
    EXPECT_TRUE(ModelSerializer::OpenStream("Timber") == saved) << "opening and saving changed the level";
    EXPECT_EQ(Level().GeneralModel.Time3Stars.V(), 180);
    EXPECT_EQ(Level().TerrainModel.Width.V(), 76);
    EXPECT_EQ(LevelAt({46, 44}), 1);

    Click("PlayTest");
    FinishLoading();
    StepSeconds(1.1f);
    // Gives the cell where trains leave the building. It comes from the rules, so the track drawn
    // below fits the way each building was turned in the editor.
    const auto exitOf = [](const std::string& id) {
        return ProductionModelUtils::GetDispatchPosition(Level(), Game::Controller(), id).value().Cell;
    };
    Click("Modes/Rails");
    Drag({ScreenPointOf(exitOf(camp) + Vector2I(3, 0)), ScreenPointOf(exitOf(station) - Vector2I(2, 0))}, 20);
    Step(10);
    Click("AcceptTrack");
    Click("Modes/Junctions");
    Click("DispatchButton");
    // One log is asked for and the camp starts with two, so a single delivery can win. The wait is
    // limited to 3000 tries, and the test stops here if no victory comes.
    ASSERT_TRUE(StepUntil([] { return Sees("VictoryScreen/Continue"); }, 3000));
    StepSeconds(3);
    SaveScreenshot("editor_play_test");
    Click("VictoryScreen/Continue");
    FinishLoading();
    ASSERT_TRUE(LevelLoader::IsEditing());
    EXPECT_TRUE(Sees("Toolbar"));
    // Track was laid and goods were delivered in the meantime. The level now in the editor must
    // still serialize to the stored content, so the play-test has to work on a state that is not
    // carried back.
    EXPECT_TRUE(ModelSerializer::Serialize(Level()) == saved) << "the play-test changed the level";
}

TEST_F(LevelEditorTest, AStationWhoseResourceCanBeChosenStartsWithItsTemplates) {
    const std::pair<const char*, ResourceType> stations[] = {{"market", ResourceType::Goods},
                                                             {"customs", ResourceType::Bonds},
                                                             {"embargo_gate", ResourceType::Coal},
                                                             {"timetable_station", ResourceType::Workers}};
    for (const auto& [id, resource] : stations) {
        Place("Stations", id, Middle);
        EXPECT_EQ(Level().LevelObjectsModel.Productions[Selected().Id.V()].ProducingResource.V(), resource) << id;
        // Frees the cell for the next station. A placed object is left selected, which is what
        // Delete acts on.
        Tap(KeyCode::Delete);
    }
}

TEST_F(LevelEditorTest, TheGizmoMovesTurnsScalesLiftsAndCopies) {
    Place("Forest", "oak", Middle);
    ASSERT_LT(Selected().Offset.V().x, 0) << "the click lands a little west of the cell's middle";
    EXPECT_EQ(TextOf("OffsetX"), "0.00") << "no sign on what rounds to nothing";
    Enter("Rotation", "0");
    ASSERT_EQ(Selected().Cell.V(), Middle);

    // Dragging by the centre moves the object over the ground: (38, 34) plus (4, 2) gives cell
    // (42, 36).
    DragGizmo({}, {4, 0, 2});
    EXPECT_EQ(Selected().Cell.V(), Vector2I(42, 36));
    // Follows the ring, at a radius of 3.45, from east to the negative z side. That is a quarter
    // turn, so the rotation goes from 0 to 90.
    DragGizmo({3.45f, 0, 0}, {0, 0, -3.45f});
    EXPECT_NEAR(Selected().Rotation.V(), 90, 1);
    // The handle ends twice as far from the centre as it began, 6.8 against 3.4, and the scale
    // goes from 1 to 2.
    DragGizmo({3.4f, 0, 3.4f}, {6.8f, 0, 6.8f});
    EXPECT_NEAR(Selected().Scale.V(), 2, 0.1f);
    // Raising the upright handle from 3.5 to 5.5 adds 2 to the offset's height and must not touch
    // the cell.
    DragGizmo({0, 3.5f, 0}, {0, 5.5f, 0});
    EXPECT_NEAR(Selected().Offset.V().y, 2, 0.1f);
    EXPECT_EQ(Selected().Cell.V(), Vector2I(42, 36));

    // Many number parsers accept this word. It must be refused, because a scale that is not a
    // number would pass comparisons against the limits.
    Enter("Scale", "nan");
    EXPECT_NEAR(Selected().Scale.V(), 2, 0.1f);
    // Typed scales keep to the gizmo's limits: an oak spans one cell with a leeway of 0.6.
    for (const auto& [typed, kept] : {std::pair{"0", 0.5f}, {"-2", 0.5f}, {"100", 2.5f}, {"2", 2.f}}) {
        Enter("Scale", typed);
        EXPECT_FLOAT_EQ(Selected().Scale.V(), kept) << typed;
    }
    const std::string original = Selected().Id.V();
    // With Control held the drag leaves a copy behind. The selected object keeps its id and moves
    // on, from column 42 to about 37.
    InputFeed::KeyDown(KeyCode::LeftControl);
    DragGizmo({}, {-5, 0, 0});
    InputFeed::KeyUp(KeyCode::LeftControl);
    EXPECT_EQ(Level().LevelObjectsModel.Objects.Count(), 2);
    EXPECT_EQ(Selected().Id.V(), original);
    EXPECT_LT(Selected().Cell.V().X, 39);

    // Leaves the objects mode while the object stays selected. Delete must do nothing there and
    // work again after F5.
    Tap(KeyCode::F1);
    Tap(KeyCode::Delete);
    EXPECT_EQ(Level().LevelObjectsModel.Objects.Count(), 2) << "an unseen object was deleted";
    Tap(KeyCode::F5);
    Tap(KeyCode::Delete);
    EXPECT_EQ(Level().LevelObjectsModel.Objects.Count(), 1);
}

TEST_F(LevelEditorTest, ATypedPlaceBeyondTheEdgeKeepsTheObjectOnTheTerrainWhereItCanBePickedAgain) {
    Place("Forest", "oak", Middle);
    const std::string oak = Selected().Id.V();
    // The rows build on each other. Columns end at 71, so 9999 becomes 71 and -50 becomes row 0.
    // An offset may reach back to the west edge, 71 - 71 = 0, hence -71, but not past the east
    // edge, hence 0.
    for (const auto& [field, typed, cell, offset] : {std::tuple{"CellX", "9999", Vector2I(71, 34), 0.f},
                                                     {"CellY", "-50", Vector2I(71, 0), 0.f},
                                                     {"OffsetX", "-9999", Vector2I(71, 0), -71.f},
                                                     {"OffsetX", "5", Vector2I(71, 0), 0.f}}) {
        Enter(field, typed);
        EXPECT_EQ(Selected().Cell.V(), cell) << field << " " << typed;
        EXPECT_FLOAT_EQ(Selected().Offset.V().x, offset) << field << " " << typed;
    }
    EXPECT_EQ(TextOf("CellX"), "71");
    EXPECT_EQ(TextOf("CellY"), "0");

    // Clears the selection first, so that the check below depends on an object being picked by a
    // click.
    Tap(KeyCode::Escape);
    ClickAt(ScreenPointOf(Middle));
    ClickAt(ScreenPointOf({71, 0}));
    ASSERT_TRUE(EditorState().SelectedLevelObject);
    EXPECT_EQ(Selected().Id.V(), oak);
}

TEST_F(LevelEditorTest, AnObjectTurnedShortOfAQuarterKeepsItsCellUntilTheTurnIsWhole) {
    Place("Stations", "station", {39, 30});
    Enter("Rotation", "0");
    const Vector2I cell = Selected().Cell.V();

    // A station is two cells by four: turned lengthwise its corner would lie one cell west and one north.
    DragGizmo({3.45f, 0, 0}, {0.6f, 0, -3.4f});
    EXPECT_EQ(Selected().Rotation.V(), 90);
    EXPECT_EQ(Selected().Cell.V(), cell);
}

TEST_F(LevelEditorTest, APreviewIsTakenFromWhereTheObjectStandsHoweverItsBoxLies) {
    // A cube of one unit, seen from half, one and a half and one times its diagonal away.
    for (const Vec3& boxCentre : {Vec3(0), Vec3(0, 0.5f, 0), Vec3(2, 0, -1)}) {
        SceneObject& cube = SceneObject::Create("Cube");
        cube.SetPosition({5, 1, 7});
        cube.Add<BoxCollider>(boxCentre, Vec3(1));
        const auto view = LevelEditorPreviewGenerator::ViewOf(cube);
        // The diagonal of a unit cube is 1.732, which gives 0.866, 2.598 and 1.732. The expected
        // numbers are the same for all three box centres, so the box's size counts and its place
        // does not. The far plane lies four diagonals away.
        EXPECT_NEAR(glm::distance(view.Position - cube.Position(), Vec3(0.866f, 2.598f, 1.732f)), 0, 1e-3f);
        EXPECT_EQ(view.Target, cube.Position());
        EXPECT_NEAR(view.FieldOfView.value(), 32.2f, 0.05f);
        EXPECT_NEAR(view.Far, 6.93f, 0.01f);
        cube.Destroy();
    }
}

TEST_F(LevelEditorTest, TheInspectorEditsEachKindOfObject) {
    Place("Stations", "market", {30, 30});
    EXPECT_EQ(TextOf("TimeToProduceRow"), "Product price");
    Enter("StoreSize", "3");
    EXPECT_EQ(Level().LevelObjectsModel.Productions[Selected().Id.V()].StoreSize.V(), 3);
    Place("Stations", "toll_gate", {36, 30});
    EXPECT_EQ(TextOf("Template"), "toll gate");
    EXPECT_EQ(TextOf("Groups/DLC_Depot/Header"), "DLC Depot");
    EXPECT_EQ(TextOf("StoreSizeRow"), "Fee");
    EXPECT_FALSE(Sees("TimeToProduce"));

    Place("Stations", "sorting_plant", {42, 36});
    Choose("CustomResource", OptionOf("Coal"));
    Click("RequiresWorkers");
    Click("Requirement0/Used");
    const ProductionModel& plant = Level().LevelObjectsModel.Productions[Selected().Id.V()];
    EXPECT_THAT(std::vector(plant.RequiredResources.begin(), plant.RequiredResources.end()),
                ElementsAre(ResourceType::Workers, ResourceType::Coal));
    // Coal was picked for the plant above, and it must not end up as the produced resource.
    EXPECT_EQ(plant.ProducingResource.V(), ResourceType::Paper);
    SaveScreenshot("editor_objects");
    EXPECT_THAT(CutLabels(), IsEmpty());

    StartLevel({.IsEditor = true,
                .SavedLevel = LevelFromSource(
                    "place city_1 36,32 as:town wants:Coal*1,Coal*2,Coal*3,Coal*4,Coal*5,Coal*6,Oil*7")});
    ClickAt(ScreenPointOf({37, 33}));
    Choose("Quest1/Resource", OptionOf("Boards"));
    Enter("Quest0/Count", "0");
    const auto& quests = Level().LevelObjectsModel.Cities["town"].Quests;
    ASSERT_EQ(quests.Count(), 6);
    // Seven quests were given. Emptying the first moves the rest up, so the second, changed to
    // Boards with its count of 2 kept, is now at index 0, and Oil*7 is at index 5.
    EXPECT_EQ(quests[0], (CityQuest{ResourceType::Boards, 2}));
    EXPECT_EQ(quests[5], (CityQuest{ResourceType::Oil, 7}));
}

TEST_F(LevelEditorTest, AQuestCountThatIsNoNumberRemovesTheQuestAndLeavesNoEmptyOrder) {
    StartLevel({.IsEditor = true, .SavedLevel = LevelFromSource("place city_1 36,32 as:town wants:Coal*3")});
    ClickAt(ScreenPointOf({37, 33}));
    const auto& quests = Level().LevelObjectsModel.Cities["town"].Quests;
    const auto bubbles = [] { return std::ranges::count_if(std::array{"Wish0", "Wish1", "Wish2"}, Sees); };
    ASSERT_EQ(bubbles(), 1);

    Enter("Quest0/Count", "abc");
    EXPECT_EQ(quests.Count(), 0);
    for (const char* slot : {"Quest0", "Quest2"}) {
        Choose(std::string(slot) + "/Resource", OptionOf("Boards"));
        Enter(std::string(slot) + "/Count", "abc");
    }
    // The bubbles over the city follow the model some steps later, so they are counted after a
    // short wait.
    Step(2);
    EXPECT_EQ(quests.Count(), 0) << "an empty slot asked for nothing adds no quest";
    EXPECT_EQ(bubbles(), 0);

    // The slot still holds the Boards chosen while it was empty. A valid count now makes a quest
    // of it, at index 0 and not 2, as quests are stored without gaps.
    Enter("Quest2/Count", "4");
    ASSERT_EQ(quests.Count(), 1) << "a quest in a later slot joins the end";
    EXPECT_EQ(quests[0], (CityQuest{ResourceType::Boards, 4}));
    Step(2);
    EXPECT_EQ(bubbles(), 1);
}

TEST_F(LevelEditorTest, ABridgeKindThatIsNotOfferedShowsNoChoiceUntilOneIsPicked) {
    // Another player's level may name a tunnel, or a template this game lacks.
    for (const char* id : {"no_such_bridge", "stone_tunnel"}) {
        const auto level = ModelSerializer::Deserialize(*LevelFromSource(""));
        level->GeneralModel.BridgeId.SetV(id);
        StartLevel({.IsEditor = true, .SavedLevel = ShareLevel(ModelSerializer::Serialize(*level))});
        Click("Modes/Settings");
        EXPECT_EQ(GetWidget("BridgeKind").Get<Dropdown>().Value(), Dropdown::Nothing) << id;
        EXPECT_EQ(TextOf("BridgeKind"), "") << id;
        // Filling the dropdown must not write back to the model, or opening the settings alone
        // would replace an id the list does not know.
        EXPECT_EQ(Level().GeneralModel.BridgeId.V(), id) << "a redraw sent a choice";
        Choose("BridgeKind", 0);
        EXPECT_EQ(Level().GeneralModel.BridgeId.V(), "stone_bridge");
        EXPECT_EQ(TextOf("BridgeKind"), "stone bridge");
    }
}

TEST_F(LevelEditorTest, TheSettingsReachTheModel) {
    StartLevel({.IsEditor = true, .SavedLevel = SampleLevel()});
    Click("Modes/Settings");
    SaveScreenshot("editor_settings");
    const GeneralModel& general = Level().GeneralModel;
    // The switch says allowed while the model stores prohibited, so turning it off must store
    // true.
    Click("TunnelsAllowed");
    Choose("BridgeKind", 1);
    EXPECT_TRUE(general.TunnelsProhibited.V());
    EXPECT_EQ(general.BridgeId.V(), "timber_bridge");

    // Uses the enumerator's number as the index into the dropdown. The options must therefore
    // stand in the order of the enum, and at() throws if there are too few.
    const auto optionOf = [](const char* dropdown, auto member) {
        return GetWidget(dropdown).Get<Dropdown>().Options().at(static_cast<int>(member));
    };
    EXPECT_EQ(optionOf("ChallengeB/Type", ChallengeType::DoNotBuildMoreThanXRailTiles),
              "Do not build more than X rail tiles");
    EXPECT_EQ(optionOf("Mechanic", SpecialMechanicType::DeliveryEngineers), "Delivery engineers");
    Choose("Mechanic", static_cast<int>(SpecialMechanicType::Activators));
    Click("AddParameter");
    Click("AddParameter");
    // Two added parameters start as 0;0. The text is read as a number, so the leading zeros go and
    // the first becomes 7. Removing takes the last one.
    Enter("Parameter/Value", "007");
    EXPECT_EQ(general.SpecialMechanicParameters.V(), "7;0");
    Click("RemoveParameter");
    EXPECT_EQ(general.SpecialMechanicParameters.V(), "7");

    Enter("Opening1/Scheduled", "4");
    Click("Opening1/Colour0");
    Click("Opening1/Colour2");
    // Colours are stored as bits: colour 0 adds 1 and colour 2 adds 4, which makes 5.
    EXPECT_EQ(Level().ColorTrainsModel.BuildSchedule[1], (BuildScheduleItem{4, 5}));
    // A count that is no number changes nothing, not even with the colours clicked after it, until it is mended.
    Enter("Opening1/Scheduled", "four");
    Click("Opening1/Colour1");
    EXPECT_EQ(Level().ColorTrainsModel.BuildSchedule[1], (BuildScheduleItem{4, 5}));
    EXPECT_EQ(TextOf("Opening1/Scheduled"), "four");
    // The click on colour 1 was held back while the count was no number. With a valid count both
    // arrive together: 5 + 2 = 7.
    Enter("Opening1/Scheduled", "6");
    EXPECT_EQ(Level().ColorTrainsModel.BuildSchedule[1], (BuildScheduleItem{6, 7}));
    // The coefficient moves in steps of 5 between 5 and 50 and starts at 10. Eight clicks reach
    // 50, and the ninth wraps round to 5. It is shown in tenths, so 5 reads 0.5.
    for (int click = 0; click < 9; ++click)
        Click("Pair192");
    EXPECT_EQ(Level().ColorTrainsModel.RewardCoefficient[192], 5);
    EXPECT_EQ(TextOf("Pair192"), "0.5");
    // The other button steps down, and below the least it wraps round to the most.
    for (const int expected : {5, 50}) {
        MoveTo(CentreOf(GetWidget("Pair3")));
        InputFeed::MouseDown(MouseButton::Right);
        Step();
        InputFeed::MouseUp(MouseButton::Right);
        Step();
        EXPECT_EQ(Level().ColorTrainsModel.RewardCoefficient[3], expected);
    }
    SaveScreenshot("editor_colours");
}

}
}
