// The toolbar, the mode bar, the terrain tools and the dialogs.
#include "editor/EditorLayout.h"

#include "editor/gizmo/GizmoController.h"
#include "editor/gizmo/GizmoObject.h"
#include "editor/objects/LevelEditorObjectVC.h"
#include "editor/publishing/WorkshopObjectsFetcher.h"
#include "editor/session/EditorPointer.h"
#include "editor/session/LevelEditorController.h"
#include "editor/session/LevelEditorView.h"
#include "editor/session/OpenFileItemUI.h"
#include "editor/session/ResizeLevelEditorVC.h"
#include "editor/terrain/LevelEditorCursorController.h"
#include "editor/terrain/TerrainEditorController.h"
#include "game_state/files/LevelValidation.h"
#include "platform/render/MeshRenderer.h"
#include "scene/canvas/GameCanvasVC.h"
#include "scene/level/LevelLoader.h"
#include "scene/templates/GamePrefabs.h"

namespace Branwick::inline LevelEditor {
namespace {

using namespace EditorLayout;
using Mode = LevelEditorStateMode;
using Command = void (LevelEditorController::*)();

// The upper end is the limit for levels themselves, so the resize slider cannot offer a side that
// is too long for one.
constexpr float SmallestTerrain = 24, LargestTerrain = LevelLimits::TerrainSide;
constexpr float LowestTarget = -10, HighestTarget = 20;
constexpr size_t LongestName = 60;

// BuildToolbar makes one button from each row, in this order. Name is also the key by which a
// button is looked up afterwards: the controller's undo button is found as "Undo", so renaming
// that row means changing the lookup too.
constexpr struct {
    const char *Name, *Text, *Icon;
    Command Run;
} Commands[] = {
    {"New", "New", "ui/New", &LevelEditorController::OnNewClick},
    {"Open", "Open", "ui/Open", &LevelEditorController::OnOpenClick},
    {"Save", "Save", "ui/Save", &LevelEditorController::OnSaveClick},
    {"SaveAs", "Save as", "ui/Copy", &LevelEditorController::OnSaveAsClick},
    {"Undo", "Undo", "ui/Undo", &LevelEditorController::OnUndoButtonClick},
    {"Resize", "Resize", "ui/Scale", &LevelEditorController::OnResizeClick},
    {"Publish", "Publish", "ui/Publish", &LevelEditorController::OnPublishLevelClick},
    {"PlayTest", "Test", "ui/Play", &LevelEditorController::OnPlayClick},
    {"Quit", "Quit", "ui/Exit", &LevelEditorController::OnQuitClick},
};

/// In the order of their keys, F1 to F7.
constexpr struct {
    // A row without an icon gets a panel but no button in the mode bar. OpenLevel is such a row,
    // so its panel can't be reached from the bar.
    Mode Id;
    const char *Name, *Title, *Icon;
} Modes[] = {
    {Mode::ChangeLevel, "ChangeLevel", "Raise and lower", "ui/Raise"},
    {Mode::SetLevel, "SetLevel", "Level", "ui/Flatten"},
    {Mode::Paint, "Paint", "Paint", "ui/Brush"},
    {Mode::Rails, "Rails", "Track", "ui/Rails"},
    {Mode::Objects, "Objects", "Objects", "ui/Tree"},
    {Mode::WorkshopObjects, "WorkshopObjects", "Your own objects", "ui/Cube"},
    {Mode::Settings, "Settings", "Level settings", "ui/Settings"},
    {Mode::OpenLevel, "OpenLevel", "Open a level", nullptr},
};

// Lays out the editor below one root and fills the Ui parts through which the controller and the
// view reach their widgets. The builder itself is a temporary that is gone after Build, while the
// widgets and their handlers stay. Handlers must therefore capture the controller, the view or a
// layout, and never the builder's this.
class EditorBuilder {
public:
    explicit EditorBuilder(const Layout& root) : _root(root) {}

    // BuildModes has to run before everything that calls PanelOf, and before BuildTerrainTools,
    // which fills the brush panel made there. The side panel for properties and the dialogs may
    // come in any order after that.
    void Build() {
        BuildToolbar();
        BuildModes();
        BuildTerrainTools();
        BuildPalette(PanelOf(Mode::Objects), SidePanel(_shown, "Properties", true), _root);
        BuildWorkshopObjects(PanelOf(Mode::WorkshopObjects));
        BuildSettings(PanelOf(Mode::Settings));
        _view.Ui.NoLevels =
            PanelOf(Mode::OpenLevel)
                .Note("NoLevels", "None saved yet. Shape this one with the tools on the left, then Save.")
                .Hidden();
        _view.Ui.LevelsList = PanelOf(Mode::OpenLevel).Scroll("Levels").Gap(Theme::TightGap);
        BuildNotices();
        BuildNameDialog();
        BuildResizeDialog();
        _controller.Ui.PublishDialog = BuildPublishDialog(_root, _controller);
        ConnectTools();
    }

private:
    // Finds only panels that BuildModes has already entered in the map.
    Layout PanelOf(Mode mode) const { return Layout(*_view.Ui.ModePanels.at(mode)); }

    void BuildToolbar() {
        const Layout bar = _shown.Card("Toolbar").AsRow().Pad(Theme::Gap, Theme::TightGap).Gap(Theme::TightGap);
        bar.Span({0, 1}, {1, 1}, Insets::Of(Theme::Edge, Theme::Edge));
        _view.Ui.LevelNameLabel = bar.Heading("LevelName").NoMarkup().OneLine().Pad(Theme::Gap, 0).Grow();
        // Run is a pointer to a member function, so it is bound to the controller to become a
        // plain click handler. Comparing it with OnPlayClick picks out the one button, Test, that
        // gets the Good colour.
        for (const auto& [name, text, icon, run] : Commands) {
            const Layout button = bar.TextButton(
                name, text, run == &LevelEditorController::OnPlayClick ? ButtonKind::Good : ButtonKind::Flat, icon);
            button.Pad(Theme::Gap, 0).Gap(Theme::TightGap).OnClick(_controller, std::bind_front(run, &_controller));
            button["Text"].FontSize(Theme::SmallText);
        }
        _controller.Ui.UndoButton = bar["Undo"];
    }

    void BuildModes() {
        const Layout panels = SidePanel(_shown, "Panels", false);
        const Layout bar = _shown.Card("Modes").Pad(Theme::TightGap * 1.5f).Gap(Theme::TightGap * 1.5f);
        // The margin counts downwards and the position upwards, hence the minus: a top margin of
        // 80 puts the bar at -80, level with the top of the side panel.
        bar.At(Anchor::TopLeft, {Theme::Edge, -panels->Margin.Top});
        for (const auto& [mode, name, title, icon] : Modes) {
            // This compares the values of the enum, not the rows of the table. The modes that use
            // the brush must stay at or before Paint in the enum, and the others after it. Brush
            // panels do not grow, so the shared brush settings follow right below them, while the
            // other panels take up the free height.
            const bool usesBrush = mode <= Mode::Paint;
            const Layout panel = panels.Column(fmt::format("{}Panel", name)).Grow(usesBrush ? 0 : 1).Hidden();
            panel.Heading("Heading", title);
            _view.Ui.ModePanels[mode] = panel;
            if (icon)
                _view.Ui.ModeButtons[mode] =
                    bar.IconButton(name, icon)
                        .OnClick(_controller, std::bind_front(&LevelEditorController::OnModeChane, &_controller, mode));
        }
        // Made after all the mode panels, so that it stands below whichever of them is shown.
        // BuildTerrainTools puts the contents in.
        _view.Ui.BrushPanel = panels.Column("Brush");
        panels.Divider();
        panels.Note("CameraHint",
                    "Zoom with the wheel or = and -. Once zoomed in, move the view with W A S D, the arrow keys, or a "
                    "right or middle drag; a left drag moves it too while no tool is chosen.");

        // A copy of the pointer for the two handlers below, because capturing the member
        // _controller would capture the builder.
        LevelEditorController* controller = &_controller;
        bar.IconButton("Collapse", "ui/EyeOff", ButtonKind::Flat).OnClick(_controller, [controller] {
            controller->OnModeChane(Mode::None);
        });
        // Hangs from the root and not from _shown, which is what gets hidden. Inside _shown it
        // would vanish with the rest and leave no button to bring the editor back. It returns to
        // the controller's LastMode, so the mode in use before collapsing is the one that opens
        // again.
        const Layout expand = _root.IconButton("Expand", "ui/Eye", ButtonKind::Raised).Dock(Anchor::TopLeft);
        _view.Ui.ExpandEditor =
            expand.OnClick(_controller, [controller] { controller->OnModeChane(controller->LastMode); });
        _view.Ui.HideableElements = {_shown};
    }

    void BuildTerrainTools() {
        using namespace TerrainEditorController;
        LevelEditorView::Parts& ui = _view.Ui;
        PanelOf(Mode::ChangeLevel).Note("Hint", "Click to raise the ground. Hold Shift to lower it.");
        PanelOf(Mode::SetLevel)
            .Note("Hint", "Click to set the ground to this level. Hold Shift to go one step towards it.");
        const Layout target = SliderRow(PanelOf(Mode::SetLevel), "TargetLevel", "Level", LowestTarget, HighestTarget);
        // SliderRow gives back the slider, not its row, so the label with the number is looked up
        // by way of RowOf. The brush size below and the resize dialog do the same.
        ui.TargetLevelSlider = target;
        ui.TargetLevelValue = RowOf(target)["Value"];
        ui.TargetLevelSlider->Changed.Subscribe(_view, OnTargetLevelChane);

        const Layout atlas = PanelOf(Mode::Paint).Picture("Atlas", {}, ContentWidth).CatchPointer();
        // The layout is captured by value, as the local one is gone by the time of a click. The
        // handler gets the widget along with the event, so that it can relate the pointer to the
        // picture.
        atlas.Attach<PointerRelay>().Clicked.Subscribe(
            _view, [atlas](PointerEvent& event) { OnAtlasClick(atlas.Get<Widget>(), event); });
        ui.TextureAtlas = atlas;
        ui.TexturePreview =
            PanelOf(Mode::Paint).Captioned("Chosen", "Ground").Picture("Preview", {}, Theme::SmallTarget);

        const Layout brush(*ui.BrushPanel);
        brush.Divider();
        const Layout shapes = brush.Row("Shapes");
        ui.CircleBrush = SmallButton(shapes, "Circle", "Round", "ui/Ring").OnClick(_view, [] {
            OnBrushShapeChange(LevelEditorStateBrushShape::Circle);
        });
        ui.SquareBrush = SmallButton(shapes, "Square", "Square", "ui/Grid").OnClick(_view, [] {
            OnBrushShapeChange(LevelEditorStateBrushShape::Square);
        });
        const Layout size =
            SliderRow(brush, "BrushSize", "Brush", LevelEditorRuntime::MinBrushSize, LevelEditorRuntime::MaxBrushSize);
        ui.BrushSizeSlider = size;
        ui.BrushSizeValue = RowOf(size)["Value"];
        ui.BrushSizeSlider->Changed.Subscribe(_view, OnBrushSizeChane);
        Toggle& keep = SwitchRow(brush, "KeepAltitudes", "Keep altitudes").Get<Toggle>();
        // Turns the switch on without raising Changed, and before anyone listens.
        // OnKeepAltitudesChange therefore never hears of this first value, and the editor state
        // has to start out with altitudes kept for the two to agree.
        keep.SetValueSilently(true);
        keep.Changed.Subscribe(_view, OnKeepAltitudesChange);
        SmallButton(brush, "Randomize", "Vary the facets", "ui/Dice").OnClick(_view, OnRandomizeClick);

        PanelOf(Mode::Rails).Note("Hint", "Track is laid by the player: try it out with Test.");
        ui.BuildBridgeToggle = SwitchRow(PanelOf(Mode::Rails), "Bridge", "Bridge");
        ui.BuildTunnelToggle = SwitchRow(PanelOf(Mode::Rails), "Tunnel", "Tunnel");
        // These two write straight to the editor state, without going through the view or the
        // controller. Each sets its own flag and leaves the other as it is.
        ui.BuildBridgeToggle->Changed.Subscribe(_view, [](bool on) { EditorState().BuildingBridge = on; });
        ui.BuildTunnelToggle->Changed.Subscribe(_view, [](bool on) { EditorState().BuildingTunnel = on; });
    }

    void BuildNotices() {
        // Both notices hang from the root, so they can still be seen while the editor is collapsed
        // and _shown is hidden.
        const Layout saved = _root.Pill("Saved").Dock(Anchor::Bottom, Theme::WideGap).Hidden();
        saved.Icon("Icon", "ui/Check").Tint(Theme::Good);
        saved.Text("Text", "Saved");
        _controller.Ui.SavedNotification = saved;

        const Layout failure =
            _root.Card("Failure").AsRow().MaxWidth(2 * PanelWidth).Dock(Anchor::Bottom, Theme::WideGap).Hidden();
        failure.Icon("Icon", "ui/Warning").Tint(Theme::Bad);
        // Without markup, a message that quotes a name or a file shows its characters as they are.
        _controller.Ui.Failure = failure.Text("Text").NoMarkup();
        failure.IconButton("Close", "ui/Close").OnClick(_view, [failure] { failure.Hidden(); });
    }

    // The controller gets the panel, the field and the problem line, and both buttons call it
    // directly. The problem's wording is fixed here, so showing it takes no text from the
    // controller.
    void BuildNameDialog() {
        const Layout card = Dialog(_root, "NameDialog", "Level name");
        _controller.Ui.LevelNamePanel = RowOf(card);
        _controller.Ui.LevelNameInputField = card.Field("Name", "Latin letters, digits, spaces and _");
        _controller.Ui.LevelNameInputField->CharacterLimit = LongestName;
        _controller.Ui.LevelNameProblem = Problem(card);
        _controller.Ui.LevelNameProblem->SetText("There is a level of that name already.");
        const Layout buttons = DialogButtons(card, "OK");
        buttons["Ok"].OnClick(_controller, std::bind_front(&LevelEditorController::OnOkLevelName, &_controller));
        buttons["Cancel"].OnClick(_controller,
                                  std::bind_front(&LevelEditorController::OnCancelLevelName, &_controller));
    }

    void BuildResizeDialog() {
        const Layout card = Dialog(_root, "ResizeDialog", "Resize the terrain");
        // The component sits on the object around the card, and that object is what the controller
        // receives as ResizeDialog. The handlers capture this pointer by value, as it belongs to
        // the scene and outlives the builder.
        auto* dialog = &RowOf(card).Attach<ResizeLevelEditorVC>();
        const Layout size = SliderRow(card, "Size", "Cells", SmallestTerrain, LargestTerrain);
        // The values go in by position: slider, its number, offset east, offset north. They must
        // match the order of the members of Ui, and be set before the next line, which subscribes
        // through Ui.Size.
        dialog->Ui = {size, RowOf(size)["Value"], FieldRow(card, "OffsetX", "Move everything east by"),
                      FieldRow(card, "OffsetY", "and north by")};
        dialog->Ui.Size->Changed.Subscribe(*dialog, [dialog](float) { dialog->OnSizeChange(); });
        const Layout buttons = DialogButtons(card, "Resize");
        buttons["Ok"].OnClick(*dialog, [dialog] { dialog->OnResizeClick(); });
        buttons["Cancel"].OnClick(*dialog, [dialog] { dialog->OnCancelClick(); });
        _controller.Ui.ResizeDialog = dialog->Object();
    }

    // The gizmo comes last, for the others leave alone the release that ends its drag.
    void ConnectTools() {
        _root.Attach<LevelEditorCursorController>();
        _root.Attach<GizmoController>();
        auto& pointer = _root.Attach<EditorPointer>();
        // Subscribes in the order of the list. When a drag of the gizmo ends, the terrain and
        // object handlers are to run while the drag still counts as going on, and so ignore the
        // release. With the gizmo first, they would take it for a click of their own. All three
        // need the same signature, or the list has no common type.
        for (const auto tool :
             {TerrainEditorController::OnPointerUp, LevelEditorObjectVC::OnPointerUp, GizmoController::OnPointerUp})
            pointer.Released.Subscribe(pointer, tool);
    }

    // Members are initialised in this order, and the other three are made from _root, so it must
    // stay first. Constructing a builder thus already adds an object and two components to the
    // root, even before Build is called.
    Layout _root;
    Layout _shown = _root.Add("Shown").Fill();
    LevelEditorController& _controller = _root.Attach<LevelEditorController>();
    LevelEditorView& _view = _root.Attach<LevelEditorView>();
};

void BuildOpenFileItem(SceneObject& object) {
    const Layout item = Layout(object).Height(Theme::SmallTarget + Theme::TightGap).Pad(Theme::Gap, 0);
    item.Icon("Icon", "ui/Map", Theme::BodyText);
    item.Attach<OpenFileItemUI>(item.Text("Text").NoMarkup().OneLine().Grow());
    item.AsButton(ButtonKind::Plain);
}

}

// Missing workshop objects are fetched in every game scene, since a level that is only played may
// need them too. The editor is laid out only if the scene was opened for editing, and not before
// the game asks for it. That request should come once per scene, because each one builds a whole
// editor on the canvas.
void FurnishEditor(GameCanvasVC& canvas) {
    Game::WorkshopObjectMissing.Subscribe(canvas, [](std::uint64_t item, const std::string& name) {
        WorkshopObjectsFetcher::AddWorkshopObject(item, name);
    });
    if (LevelLoader::IsEditing())
        Game::EditorRequested.Subscribe(canvas, [&canvas] {
            EditorBuilder(Layout(*canvas.LevelEdtitorCanvas)).Build();
            canvas.LevelEdtitorCanvas->SetActive(true);
        });
}

// The mesh and the material of the vertex marker are made once. The template's function captures
// both by value, so they live on after this returns and every marker shares them. The material is
// always on top, so that the ground can't hide a marker, and needs alpha blending for its tint of
// 0.85 to let the ground show through.
void AddEditorTemplates(GamePrefabs& prefabs) {
    auto marker = std::make_shared<Mesh>();
    marker->AddBox(Vec3(0), {0.42f, 0.12f, 0.42f}, Theme::OnAccent);
    const MaterialRef onTop = MakeMaterial(
        {.Shade = Shading::Unlit, .Blend = Blending::Alpha, .Tint = Color{1, 1, 1, 0.85f}, .AlwaysOnTop = true});
    prefabs.LevelEditor.TerrainVertexMarker = std::make_shared<ObjectTemplate>(
        "VertexMarker", [=](SceneObject& object) { object.Add<MeshRenderer>(marker, onTop); });
    prefabs.LevelEditor.OpenFileItemUI = std::make_shared<ObjectTemplate>("SavedLevel", BuildOpenFileItem);
    prefabs.LevelEditor.Gizmo = std::make_shared<ObjectTemplate>("Gizmo", GizmoObject::Build);
    AddPaletteTemplates(prefabs);
}

}
