// The level's settings: nearly all are widgets bound straight to the model.
#include "editor/EditorLayout.h"
#include "editor/settings/BindedIdentifiedBehaviourPicker.h"
#include "editor/settings/BuildScheduleRowVC.h"
#include "editor/settings/CoefficientEditorVC.h"
#include "editor/settings/SpecialMechanicsPanelUI.h"
#include "model_framework/bindings/BindedDictionary.h"
#include "platform/ui/controls/Dropdown.h"

#include <cctype>

namespace Branwick::inline LevelEditor::EditorLayout {
namespace {

constexpr int Colours = 8;
constexpr float Swatch = 24;
constexpr float GridCell = 31;
constexpr float GridText = 12;

void Section(const Layout& list, const char* title) {
    list.Divider();
    list.Text("Section", title).Bold();
}

// "BlowUpXTrains" reads "Blow up X trains"; a lone capital such as the X stays one.
std::string InWords(std::string_view name) {
    // The cast is needed because std::isupper is undefined for a negative char. An index past the
    // end counts as no capital.
    const auto isCapital = [&](std::size_t i) {
        return i < name.size() && std::isupper(static_cast<unsigned char>(name[i]));
    };
    std::string words;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (i > 0 && isCapital(i))
            words += ' ';
        // A capital is lone when another capital or the end of the name follows it. In
        // "BlowUpXTrains" the X stands before the T and is kept, while the T stands before an r
        // and is lowered.
        const bool lone = isCapital(i) && (i + 1 == name.size() || isCapital(i + 1));
        words += i > 0 && !lone ? static_cast<char>(std::tolower(static_cast<unsigned char>(name[i]))) : name[i];
    }
    return words;
}

// Option i stays member i, which is what the bound dropdown sends.
template <NamedEnum E>
Layout InWordsDropdown(const Layout& list, const char* name) {
    std::vector<std::string> options;
    for (const EnumMember& member : EnumMembers<E>())
        options.push_back(InWords(member.Name));
    const Layout control = list.DropdownControl(name);
    // The options go in here, before a caller attaches its BindedDropdown to the control that is
    // returned.
    control.Get<Dropdown>().SetOptions(std::move(options));
    return control;
}

// The property serves for its name alone; the attached field is bound by that name, so no handler
// is needed here.
void Number(const Layout& list, const char* name, const char* caption, const IModelProperty& property) {
    FieldRow(list, name, caption).Attach<BindedField>(property.Name());
}

Sprite IconOfColour(int colour) {
    // The letter counts up from A: colour 0 gives "resources/ColorA" and colour 7, the last,
    // "resources/ColorH".
    return fmt::format("resources/Color{:c}", 'A' + colour);
}

void BuildChallenge(const Layout& list, const char* name, const ChallengeInfoProperty& challenge) {
    const Layout column = list.Column(name).Gap(Theme::TightGap);
    InWordsDropdown<ChallengeType>(column, "Type").Attach<BindedDropdown>(challenge.Type.Name());
    // X is the letter that InWords keeps in a type such as "Blow up X trains"; this number is what
    // it stands for.
    Number(column, "Argument", "with X being", challenge.Argument);
}

void BuildMechanic(const Layout& list) {
    InWordsDropdown<SpecialMechanicType>(list, "Mechanic")
        .Attach<BindedDropdown>(Game::Model().GeneralModel.SpecialMechanic.Name());
    const Layout column = list.Column("MechanicParameters");
    // The panel's OnEnable rebuilds at once through Ui, so Ui has to be filled before the panel is
    // enabled.
    auto* panel = &column.Attach<SpecialMechanicsPanelUI>();
    // Hints, rows and buttons sit under Editable and the note sits beside it, so that Rebuild can
    // hide one and still show the other.
    const Layout editable = column.Column("Editable").Gap(Theme::TightGap);
    const Layout hints = editable.Row("Hints");
    const Layout rows = editable.Column("Rows").Gap(Theme::TightGap);
    // Captures by value, because the panel keeps this function and calls it after the locals of
    // BuildMechanic are gone.
    const auto addRow = [rows, panel] {
        const Layout row = rows.Row("Parameter");
        SpecialMechanicsRowUI added{row, row.Text("Index").Width(Theme::Icon), row.Field("Value")};
        // One handler serves every row: it reads all the rows and stores the whole text again, so
        // a row need not know its own index.
        added.Input->EditEnded.Subscribe(*panel, [panel](const std::string&) { panel->OnInputChanged(); });
        return added;
    };
    panel->Ui = {.AddRow = addRow,
                 .Editable = editable,
                 .NotAvailablePanel = column.Note("NotAvailable", "This mechanic has nothing to set here."),
                 .IndexHint = hints.Note("Index").Width(Theme::Icon),
                 .ValueHint = hints.Note("Value")};
    const Layout buttons = editable.Row("Buttons");
    SmallButton(buttons, "AddParameter", "Add", "ui/Plus").OnClick(*panel, [panel] { panel->OnAddButtonClick(); });
    SmallButton(buttons, "RemoveParameter", "Remove", "ui/Minus").OnClick(*panel, [panel] {
        panel->OnRemoveButtonClick();
    });
}

void BuildIntervals(const Layout& list) {
    list.Note("Hint", "From this train on, one every so many seconds:");
    auto* schedule =
        &list.Column("Intervals")
             .Gap(Theme::TightGap)
             .Attach<BindedDictionary>(Game::Model().ColorTrainsModel.Schedule.Name(), [](SceneObject& object) {
                 // The object handed in becomes the row itself, and its item is given the three
                 // controls made on it.
                 const Layout row = Layout(object).AsRow();
                 auto& item = row.Attach<BindedDictionaryItem>();
                 item.KeyField = row.Field("Key");
                 item.ValueField = row.Field("Value");
                 item.RemoveButton = row.IconButton("Remove", "ui/Trash", ButtonKind::Plain, Theme::SmallTarget);
             });
    SmallButton(list, "AddInterval", "Add", "ui/Plus").OnClick(*schedule, [schedule] { schedule->OnAddClick(); });
}

void BuildStationSchedule(const Layout& list) {
    list.Note("Hint", "At this train, a station of one of these colours opens:");
    for (int index = 0; index < ColorTrainsModel::BuildScheduleLength; ++index) {
        const Layout row = list.Row(fmt::format("Opening{}", index)).Gap(Theme::TightGap / 2);
        // The index picks the schedule entry that this row shows and overwrites, so the rows must
        // follow the schedule's own numbering from 0.
        auto* entry = &row.Attach<BuildScheduleRowVC>(index);
        entry->Scheduled = row.Field("Scheduled");
        // The count and the toggles all end in SendChange, which sends the entry whole. Ending an
        // edit of the count therefore sends the colours too.
        entry->Scheduled->EditEnded.Subscribe(*entry, [entry](const std::string&) { entry->SendChange(); });
        for (int colour = 0; colour < Colours; ++colour) {
            const Layout swatch = row.Picture(fmt::format("Colour{}", colour), IconOfColour(colour), Swatch);
            Toggle& toggle = swatch.Attach<Toggle>();
            // The picture itself is the switch: full opacity means that the colour is in the mask,
            // and a faint one that it is not.
            toggle.SetLook([swatch](bool on) { swatch->Opacity = on ? 1 : Theme::DisabledOpacity / 2; });
            toggle.Changed.Subscribe(*entry, [entry](bool) { entry->SendChange(); });
            // A toggle's place in Colours is its bit in the mask, so toggles must be added in
            // colour order. With colours 0 and 2 on, SendChange sends 1 + 4 = 5.
            entry->Colours.emplace_back(toggle);
        }
    }
}

void BuildRewards(const Layout& list) {
    list.Note("Hint", "Reward between two colours. The right button lowers it.");
    // Aligning the rows at their end makes the grid a triangle: each row is one cell shorter than
    // the one above, yet its cells stay under their heads. This relies on equal cell widths and on
    // the same gap in all rows.
    const Layout grid = list.Column("Rewards").Gap(Theme::TightGap / 2).Across(Align::End);
    auto& editor = grid.Attach<CoefficientEditorVC>();
    const Layout heads = grid.Row("Heads").Gap(grid->Gap);
    // Starts at 1 because colour 0 is never the second of a pair.
    for (int colour = 1; colour < Colours; ++colour)
        heads.Picture("Colour", IconOfColour(colour), Swatch).Width(GridCell);
    // An empty cell that keeps the heads clear of the last column, where each row has the picture
    // of its first colour.
    heads.Add("Corner").Width(GridCell);

    // Stops before the last colour, which has no later one to pair with. Taking only later colours
    // gives each pair a single cell: 7 + 6 + 5 + 4 + 3 + 2 + 1 = 28.
    for (int first = 0; first < Colours - 1; ++first) {
        const Layout row = grid.Row("Row").Gap(grid->Gap);
        for (int second = first + 1; second < Colours; ++second) {
            // Two bits name the pair whatever its order: colours 0 and 3 give 1 | 8 = 9. The same
            // mask keys the label, the click and the stored coefficient.
            const int mask = 1 << first | 1 << second;
            const Layout cell =
                row.TextButton(fmt::format("Pair{}", mask), "").Pad(0).Size(GridCell, GridCell).Radius(Theme::TightGap);
            // The handler needs the whole event, since the button that was pressed decides whether
            // the reward goes up or down.
            cell.Attach<PointerRelay>().Clicked.Subscribe(
                editor, [mask](PointerEvent& event) { CoefficientEditorVC::OnClick(mask, event.Button); });
            // The button is made with an empty caption; CoefficientEditorVC finds its label in
            // this map and writes the number there.
            editor.Texts[mask] = cell["Text"].FontSize(GridText);
        }
        row.Picture("Colour", IconOfColour(first), Swatch).Width(GridCell);
    }
}

}

void BuildSettings(const Layout& panel) {
    const BWModel& model = Game::Model();
    const GeneralModel& general = model.GeneralModel;
    const Layout list = panel.Scroll("List").Gap(Theme::TightGap * 1.5f);
    Number(list, "Funds", "Funds", general.Funds);

    Section(list, "Stars");
    list.Note("Hint", "In seconds. Players get 120 more.");
    Number(list, "Time3Stars", "Three stars", general.Time3Stars);
    Number(list, "Time2Stars", "Two stars", general.Time2Stars);
    Number(list, "Time1Star", "One star", general.Time1Star);
    Section(list, "Challenges");
    BuildChallenge(list, "ChallengeA", general.ChallengeA);
    BuildChallenge(list, "ChallengeB", general.ChallengeB);

    Section(list, "Depot");
    Number(list, "InitialTrainCount", "Engines at first", model.TrainsModel.InitialTrainCount);
    Number(list, "MaximumTrainCount", "Engines at most", model.TrainsModel.MaximumTrainCount);
    Number(list, "InitialTrainEpoch", "First generation", model.TrainsModel.InitialTrainEpoch);
    Number(list, "MaximumTrainEpoch", "Last generation", model.TrainsModel.MaximumTrainEpoch);

    Section(list, "Bridges and tunnels");
    // The caption says the opposite of the property: the switch is on while bridges are not
    // prohibited. The extra true goes with that reversal, here and for the tunnels.
    SwitchRow(list, "BridgesAllowed", "Bridges allowed").Attach<BindedToggle>(general.BridgesProhibited.Name(), true);
    list.DropdownControl("BridgeKind").Attach<BridgePicker>();
    SwitchRow(list, "TunnelsAllowed", "Tunnels allowed").Attach<BindedToggle>(general.TunnelsProhibited.Name(), true);
    list.DropdownControl("TunnelKind").Attach<BridgePicker>(true);

    Section(list, "Special mechanic");
    BuildMechanic(list);

    Section(list, "Colour trains");
    Number(list, "ColourLimit", "Trains in all", model.ColorTrainsModel.Limit);
    BuildIntervals(list);
    BuildStationSchedule(list);
    BuildRewards(list);
}

}
