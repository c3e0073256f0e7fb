// The palette, and the panel of the selected object's properties.
#include "editor/EditorLayout.h"
#include "editor/objects/LevelEditorObjectVC.h"
#include "editor/objects/ObjectPalette.h"
#include "editor/objects/ObjectPreviewUI.h"
#include "scene/templates/GamePrefabs.h"

namespace Branwick::inline LevelEditor::EditorLayout {
namespace {

using Inspector = LevelEditorObjectVC;

// BuildQuests makes this many rows up front and keeps them in Ui.Quests, so the row count stays
// fixed whatever a city wants.
constexpr int QuestSlots = 6;
constexpr int RequirementSlots = 4;
constexpr float TileSide = 86;
constexpr float TileCaptionSize = 12;

// Fills a fresh object from the "Group" template. The component is attached before its parts exist
// because the click handler needs its address, and Ui is assigned once the header and the caption
// are there.
void BuildGroup(SceneObject& object) {
    const Layout column = Layout(object).AsColumn().Gap(Theme::TightGap);
    auto* group = &column.Attach<ObjectsGroupUI>();
    const Layout header = SmallButton(column, "Header", "").OnClick(*group, [group] { group->OnClick(); });
    // The caption may be an author's name, so markup in it is shown as typed. The hidden hourglass
    // also holds state: IsPending reads whether it is active, so a new group starts as not
    // pending.
    group->Ui = {.Caption = header["Text"].NoMarkup().TextAlign(Align::Start).Grow(),
                 .PendingIndicator = header.Icon("Pending", "ui/Hourglass", Theme::BodyText).Hidden(),
                 .Content = column.Grid("Tiles").Gap(Theme::TightGap).Along(Align::Center).Hidden()};
    header.Icon("Chevron", "ui/ChevronDown", Theme::BodyText).Tint(Theme::Muted);
}

void BuildTile(SceneObject& object) {
    const Layout tile = Layout(object).AsColumn().Gap(0).Width(TileSide).CatchPointer();
    const Layout picture = tile.Picture("Picture", {}, TileSide);
    // The caption has a fixed height of 3 * 12 = 36, so a short name and a long one take the same
    // room and the pictures in a row of the grid stay level.
    tile.Attach<ObjectPreviewUI>().Ui = {
        .Picture = picture,
        .Caption = tile.Note("Caption").NoMarkup().FontSize(TileCaptionSize).Centered().Height(3 * TileCaptionSize),
        .Selection = picture.Box("Selection", Theme::Accent).Outline(Theme::TightGap).Fill()};
}

// FieldRow hands back the input field and not its row, so RowOf climbs to the row. The setting
// needs the row, its caption and the binding, in that order.
Inspector::Setting BoundField(const Layout& parent, const char* name, const char* caption) {
    const Layout field = FieldRow(parent, name, caption);
    return {RowOf(field), RowOf(field)["Caption"], field.Attach<BindedField>()};
}

// The counterpart of BoundField for a switch. SwitchRow hands back the row itself, so no RowOf is
// needed, and its caption is the child called "Text" instead of "Caption".
Inspector::Setting BoundSwitch(const Layout& parent, const char* name, const char* caption) {
    const Layout row = SwitchRow(parent, name, caption);
    return {row, row["Text"], row.Attach<BindedToggle>()};
}

Layout Section(const Layout& parent, const char* name) {
    const Layout section = parent.Column(name).Gap(Theme::TightGap * 1.5f);
    section.Divider();
    return section;
}

// Builds the rows for position, rotation and scale, then the three bound settings below them. The
// number fields all report to the same OnPositionChange, without saying which of them was edited.
void BuildPlacement(const Layout& list, Inspector* inspector) {
    // Makes one number field and returns its handle. The edited text is dropped in the handler, so
    // the inspector has to look at the fields themselves.
    const auto number = [&](const Layout& row, const char* name) -> Handle<InputField> {
        const Layout field = row.Field(name).Pad(Theme::TightGap * 1.5f, 0);
        field.Get<InputField>().EditEnded.Subscribe(*inspector,
                                                    [inspector](const std::string&) { inspector->OnPositionChange(); });
        return field;
    };
    // The row is named after its caption, so "Cell" gives "CellRow". The captions share one width,
    // which makes the fields of the different rows start at the same place.
    const auto line = [&](const char* caption) {
        const Layout row = list.Row(fmt::format("{}Row", caption)).Gap(Theme::TightGap);
        row.Note("Caption", caption).Width(Theme::Target + Theme::Gap);
        return row;
    };
    Inspector::Parts& ui = inspector->Ui;
    const Layout cell = line("Cell"), offset = line("Offset");
    ui.CellX = number(cell, "CellX");
    ui.CellY = number(cell, "CellY");
    ui.OffsetX = number(offset, "OffsetX");
    ui.OffsetY = number(offset, "OffsetY");
    ui.OffsetZ = number(offset, "OffsetZ");
    ui.Rotation = number(line("Rotation"), "Rotation");
    ui.Scale = number(line("Scale"), "Scale");
    ui.SpecialActionId = BoundField(list, "SpecialId", "Special ID");
    // Made with an empty caption. The setting keeps the caption's handle, so the text can be set
    // later.
    ui.Meta = BoundField(list, "Metadata", "");
    ui.ActiveObjectArgs = BoundField(list, "Arguments", "Arguments");
}

// Makes the rows of the city's wishes. The order of Ui.Quests is the order on the screen, which
// the hint tells the user is the order of the wishes.
void BuildQuests(const Layout& section, Inspector* inspector) {
    inspector->Ui.CityProperties = section;
    section.Note("Hint", "The city wants, in this order:");
    for (int slot = 0; slot < QuestSlots; ++slot) {
        const Layout row = section.Row(fmt::format("Quest{}", slot));
        // This reference is good only until the next emplace_back, which may move the slots. The
        // handlers below therefore capture the controls themselves and not the slot.
        const Inspector::QuestSlot& quest = inspector->Ui.Quests.emplace_back(Inspector::QuestSlot{
            row.DropdownControl("Resource", Inspector::ResourceNames()).Grow(3), row.Field("Count")});
        // All rows share one inspector method, so the handler passes its own dropdown along to
        // tell the method which row was changed.
        quest.Resource->Changed.Subscribe(
            *inspector, [inspector, &resource = *quest.Resource](int) { inspector->OnQuestResourceChange(resource); });
        quest.Count->EditEnded.Subscribe(*inspector, [inspector, &count = *quest.Count](const std::string&) {
            inspector->OnQuestCountChange(count);
        });
    }
}

// Builds the production settings. Some are bound fields that stand alone, while the custom
// resource, the two switches and the requirement slots all lead to OnProductionRequirementsChange.
void BuildProduction(const Layout& section, Inspector* inspector) {
    Inspector::Parts& ui = inspector->Ui;
    ui.ProductionProperties = section;
    ui.TimeToProduce = BoundField(section, "TimeToProduce", "");
    ui.InitialResources = BoundField(section, "InitialResources", "Stock at the start");
    ui.StoreSize = BoundField(section, "StoreSize", "");
    ui.IncompliteProduction = BoundSwitch(section, "Incomplete", "Not built yet");
    ui.CompleteProductionPrice = BoundField(section, "BuildPrice", "Price to build");

    // Takes and ignores whatever value an event carries, so the same handler serves dropdowns,
    // switches and check boxes.
    const auto changed = [inspector](auto) { inspector->OnProductionRequirementsChange(); };
    const Layout resource = DropdownRow(section, "CustomResource", "", Inspector::ResourceNames());
    ui.CustomResource = resource;
    ui.CustomResourceLabel = RowOf(resource)["Caption"];
    ui.CustomResource->Changed.Subscribe(*inspector, changed);

    // Takes over the section's own gap, so the nested list is spaced like the rows around it.
    const Layout list = section.Column("Requirements").Gap(section->Gap);
    ui.ProductionRequirementPanel = list;
    ui.RequiresWorkersToggle = SwitchRow(list, "RequiresWorkers", "and workers");
    ui.RequiresElecticityToggle = SwitchRow(list, "RequiresElectricity", "and electricity");
    ui.RequiresWorkersToggle->Changed.Subscribe(*inspector, changed);
    ui.RequiresElecticityToggle->Changed.Subscribe(*inspector, changed);
    ui.RequiresLabel = list.Note("Caption");
    for (int slot = 0; slot < RequirementSlots; ++slot) {
        const Layout row = list.Row(fmt::format("Requirement{}", slot)).Gap(0);
        const Layout used = row.CheckBox("Used", "");
        // The reference is used only within this turn of the loop. The handlers hold just the
        // inspector, so they stay good when a later slot makes the container grow.
        const auto& requirement = ui.Requirements.emplace_back(
            Inspector::RequirementSlot{used, row.DropdownControl("Resource", Inspector::ResourceNames())});
        requirement.Used->Changed.Subscribe(*inspector, changed);
        requirement.Resource->Changed.Subscribe(*inspector, changed);
    }
}

// Lays out the whole properties panel. The builders run in the order in which their sections
// appear, and each fills its own share of inspector->Ui.
void BuildInspector(const Layout& panel, Inspector* inspector) {
    Inspector::Parts& ui = inspector->Ui;
    // The panel starts hidden, as nothing is selected yet.
    ui.ObjectProperties = panel.Hidden();
    const Layout header = panel.Row("Header");
    ui.Title = header.Heading("Template").NoMarkup().OneLine().Grow();
    // The handler is passed by name without an object, which works because OnDeleteObjectClick is
    // a static member. The header lies outside the scrolled list, so this button stays in view.
    header.IconButton("Delete", "ui/Trash", ButtonKind::Danger, Theme::SmallTarget)
        .OnClick(*inspector, Inspector::OnDeleteObjectClick);

    const Layout list = panel.Scroll("List").Gap(Theme::TightGap * 1.5f);
    BuildPlacement(list, inspector);
    BuildQuests(Section(list, "City"), inspector);
    BuildProduction(Section(list, "Production"), inspector);

    const Layout custom = Section(list, "Demolition");
    ui.CustomSettingsPanel = custom;
    ui.EnableCustomSettings = BoundSwitch(custom, "CustomSettings", "Its own demolition rules");
    // The caption says the opposite of the field's name: the switch reads "Permanent", the part is
    // called Deletable. Keep this in mind when following the binding.
    ui.Deletable = BoundSwitch(custom, "IsPermanent", "Permanent");
    ui.DeletablePrice = BoundField(custom, "DestroyFee", "Fee");
    ui.DontBlockRails = BoundSwitch(custom, "DoNotBlockDeletion", "Track may pass through");
}

}

// Wires the palette and the inspector together. The palette component comes first, since the
// button handlers capture it and the inspector gets a pointer to it.
void BuildPalette(const Layout& panel, const Layout& properties, const Layout& root) {
    auto* palette = &panel.Attach<ObjectPalette>();
    // Both rows are made before the list of groups, so they stand above it. The tab buttons are
    // added to their row only further down, while Ui is being filled.
    const Layout tabs = panel.Row("Tabs");
    const Layout workshop = panel.Row("WorkshopTools");
    SmallButton(workshop, "Subscribe", "Find more", "ui/Search")
        .OnClick(*palette, ObjectPalette::OnSubscribeWorkshopClick);
    SmallButton(workshop, "Reload", "Reload", "ui/Refresh").OnClick(*palette, [palette] {
        palette->ReloadWorkshopObjects();
    });
    palette->Ui = {
        .ObjectsList = panel.Scroll("Groups").Gap(Theme::TightGap),
        .WorkshopPanel = workshop,
        .OriginalButton =
            SmallButton(tabs, "Original", "Built in").OnClick(*palette, [palette] { palette->ShowOriginalModels(); }),
        .WorkshopButton =
            SmallButton(tabs, "Workshop", "Workshop").OnClick(*palette, [palette] { palette->ShowWorkshopModels(); })};

    // The inspector sits on the root and not on the properties panel, because BuildInspector hides
    // that panel and would hide a component on it as well.
    auto* inspector = &root.Attach<Inspector>();
    inspector->Ui.Palette = palette;
    BuildInspector(properties, inspector);
}

// Registers the builders under the prefabs that the palette's groups and tiles are made from.
// Nothing is built here.
void AddPaletteTemplates(GamePrefabs& prefabs) {
    prefabs.LevelEditor.ObjectsGroupUI = std::make_shared<ObjectTemplate>("Group", BuildGroup);
    prefabs.LevelEditor.ObjectPreviewUI = std::make_shared<ObjectTemplate>("Tile", BuildTile);
}

}
