// The publish dialog, and the panel for one's own objects.
#include "editor/EditorLayout.h"
#include "editor/publishing/LevelEditorWorkshopObjectVC.h"
#include "editor/publishing/PublishLevelEditorVC.h"
#include "editor/publishing/WorkshopLoader.h"
#include "editor/session/LevelEditorController.h"
#include "scene/vendors/IWorkshopObject.h"

namespace Branwick::inline LevelEditor::EditorLayout {
namespace {

// Upper end of both the width and the height slider; their lower end is 1.
constexpr float LargestFootprint = 16;
constexpr int DescriptionLines = 4;
/// A character takes at most four bytes of UTF-8, so a text this long is never cut by the workshop.
constexpr std::size_t LongestTitle = MaxWorkshopTitleBytes / 4;
constexpr std::size_t LongestDescription = MaxWorkshopDescriptionBytes / 4;

}

// Builds the dialog and fills the handles that PublishLevelEditorVC works through. The component
// sits on RowOf(card), and that same object is returned, so OnCancelClick, which deactivates the
// component's own object, closes the whole dialog.
Layout BuildPublishDialog(const Layout& root, LevelEditorController& controller) {
    const Layout card = Dialog(root, "PublishDialog", "Publish to the workshop");
    auto* dialog = &RowOf(card).Attach<PublishLevelEditorVC>();
    dialog->Ui.Controller = controller;
    dialog->Ui.Title = card.Field("Title", "Title");
    dialog->Ui.Description = card.Field("Description", "Description", DescriptionLines);
    dialog->Ui.Title->CharacterLimit = LongestTitle;
    dialog->Ui.Description->CharacterLimit = LongestDescription;
    dialog->Ui.Problem = Problem(card);
    dialog->Ui.Loader = WorkshopLoader::Build(card);

    const Layout buttons = DialogButtons(card, "");
    // OnClick hands back the button it was called on, so the button's own text can be looked up in
    // the same expression and kept for the dialog to change.
    dialog->Ui.PublishButtonText = buttons["Ok"].OnClick(*dialog, [dialog] { dialog->OnPublishClick(); })["Text"];
    buttons["Cancel"].OnClick(*dialog, [dialog] { dialog->OnCancelClick(); });
    return RowOf(card);
}

// Fills the panel and wires each control to the view attached to it. The handlers carry no values:
// the view is told that something changed and reads its controls through Ui.
void BuildWorkshopObjects(const Layout& panel) {
    auto* view = &panel.Attach<LevelEditorWorkshopObjectVC>();
    // A reference into the view, so each handle stored below lands in the component itself.
    LevelEditorWorkshopObjectVC::Parts& ui = view->Ui;
    const Layout list = panel.Scroll("List").Gap(Theme::TightGap * 1.5f);
    list.Note("Hint", "The folder with your models. One unit is one cell.");
    const Layout folder = list.Row("Folder");
    ui.RootDirectory = folder.Field("RootDirectory");
    // The new text is dropped, because OnRootDirectoryChange takes no argument. That lets the
    // reload button below run the same step for an unchanged folder.
    ui.RootDirectory->EditEnded.Subscribe(*view, [view](const std::string&) { view->OnRootDirectoryChange(); });
    folder.IconButton("Reload", "ui/Refresh", ButtonKind::Plain, Theme::SmallTarget).OnClick(*view, [view] {
        view->OnRootDirectoryChange();
    });
    ui.ModelDropdown = DropdownRow(list, "Model", "Model");
    ui.ModelDropdown->Changed.Subscribe(*view, [view](int) { view->OnModelDropdownChange(); });
    // A 16 to 9 picture: a width of 320 would give a height of 180.
    ui.PreviewImage = list.Picture("Preview").Size(ContentWidth, ContentWidth * 9 / 16);

    const Layout parameters = list.Column("Parameters").Gap(0);
    // The generic parameter lets one handler serve sliders, toggles and the fee field, whose
    // events pass different types.
    const auto changed = [view](const auto&) { view->OnParametersChange(); };
    // Returns the slider and stores its value label through the last parameter. The test max > 1
    // tells the two kinds apart: it holds for the footprint sliders, which run from 1 to 16, and
    // fails for the leeway, which runs from 0 to 1.
    const auto slider = [&](const char* name, float min, float max, Handle<Label>& value) -> Handle<Slider> {
        const Layout control = SliderRow(parameters, name, name, min, max, max > 1);
        control.Get<Slider>().Changed.Subscribe(*view, changed);
        value = RowOf(control)["Value"];
        return control;
    };
    const auto toggle = [&](const char* name, const char* caption) -> Handle<Toggle> {
        const Layout control = SwitchRow(parameters, name, caption);
        control.Get<Toggle>().Changed.Subscribe(*view, changed);
        return control;
    };
    ui.ParametersPanel = parameters;
    ui.Width = slider("Width", 1, LargestFootprint, ui.WidthValue);
    ui.Height = slider("Height", 1, LargestFootprint, ui.HeightValue);
    ui.PlacementTolerance = slider("Leeway", 0, 1, ui.PlacementToleranceValue);
    ui.FreeRotation = toggle("FreeRotation", "Turns freely");
    ui.IsPermanent = toggle("IsPermanent", "Permanent");
    ui.DoNotBlockDeletion = toggle("DoNotBlockDeletion", "Track may pass through");
    ui.DestroyFee = FieldRow(parameters, "DestroyFee", "Demolition fee");
    // Follows the end of an edit, so a half-typed fee does not reach the parameters.
    ui.DestroyFee->EditEnded.Subscribe(*view, changed);

    ui.PublishResultLabel = panel.Note("Result").NoMarkup().Centered();
    const Layout publish = panel.TextButton("PublishObject", "", ButtonKind::Primary).OnClick(*view, [view] {
        view->OnPublishButtonClick();
    });
    ui.PublishButton = publish;
    ui.PublishButtonLabel = publish["Text"];
}

}
