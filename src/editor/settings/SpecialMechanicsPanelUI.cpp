/*
 * Shows the mechanic's parameter text as rows of numbers and writes edits back as text joined with
 * semicolons. The model is the source: a button or an edited field only sends an action, and the
 * watches set in OnEnable call Rebuild, which fits the rows to the stored text. The mechanic's
 * type decides whether there are rows at all and how they are headed.
 */
#include "editor/settings/SpecialMechanicsPanelUI.h"

#include "model_framework/bindings/BindedWidgets.h"
#include "model_framework/controller/BindedValueActions.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"

namespace Branwick::inline LevelEditor {
namespace {

const ModelProperty<std::string>& Parameters() {
    return Game::Model().GeneralModel.SpecialMechanicParameters;
}

void Store(std::string text) {
    Game::ActionSender().SendAction(UpdateBindedFieldValueAction{Parameters().Name(), std::move(text)});
}

void Store(const std::vector<int>& values) {
    Store(fmt::to_string(fmt::join(values, ";")));
}

std::vector<int> StoredValues() {
    std::vector<int> values;
    // Empty pieces are dropped but unreadable ones become 0, so that later rows keep their places:
    // "5;;7" gives 5 and 7, "5;x" gives 5 and 0.
    for (const std::string& piece : Split(Parameters().V(), ';'))
        if (!piece.empty())
            values.push_back(ParseInt(piece).value_or(0));
    return values;
}

/// What each row holds; null for a mechanic without rows.
const char* ValueHintOf(SpecialMechanicType type) {
    switch (type) {
        case SpecialMechanicType::Activators: return "Time (seconds)";
        case SpecialMechanicType::QuestCompletions: return "City ID";
        case SpecialMechanicType::Delivery:
        case SpecialMechanicType::DeliveryEngineers: return "Object ID";
        default: return nullptr;
    }
}

}

void SpecialMechanicsPanelUI::OnEnable() {
    _watch.Add(Game::Model().GeneralModel.SpecialMechanic, [this] { Rebuild(); });
    _watch.Add(Parameters(), [this] { Rebuild(); });
    Rebuild();
}

void SpecialMechanicsPanelUI::Rebuild() {
    const SpecialMechanicType type = Game::Model().GeneralModel.SpecialMechanic.V();
    const char* hint = ValueHintOf(type);
    const bool numbered = type == SpecialMechanicType::Activators;
    // A mechanic that has neither a hint nor a place in this list shows neither part.
    Ui.NotAvailablePanel->SetActive(type == SpecialMechanicType::TeslaCoils || type == SpecialMechanicType::Dam);
    Ui.Editable->SetActive(hint != nullptr);
    Ui.IndexHint->SetText(numbered ? "ID" : "");
    Ui.ValueHint->SetText(hint ? hint : "");
    // Without a hint the rows go, but the stored text is left as it is.
    SetRows(hint ? StoredValues() : std::vector<int>(), numbered);
}

void SpecialMechanicsPanelUI::SetRows(const std::vector<int>& values, bool numbered) {
    while (_rows.size() < values.size())
        _rows.push_back(Ui.AddRow());
    // The object is destroyed while its row is still in the list, as popping first would lose the
    // handle to it.
    for (; _rows.size() > values.size(); _rows.pop_back())
        _rows.back().Row->Destroy();
    for (size_t i = 0; i < values.size(); ++i) {
        _rows[i].Index->SetText(numbered ? std::to_string(i + 1) : "");
        BindedField::SetInputFieldValue(*_rows[i].Input, std::to_string(values[i]));
    }
}

std::vector<int> SpecialMechanicsPanelUI::Rows() const {
    std::vector<int> values;
    for (const SpecialMechanicsRowUI& row : _rows)
        values.push_back(ParseInt(row.Input->Text()).value_or(0));
    return values;
}

void SpecialMechanicsPanelUI::OnInputChanged() {
    Store(Rows());
}

void SpecialMechanicsPanelUI::OnAddButtonClick() {
    // Works on the stored text: "5;10" becomes "5;10;0". An empty text starts as "0", without a
    // leading separator.
    Store(Parameters().V().empty() ? "0" : Parameters().V() + ";0");
}

void SpecialMechanicsPanelUI::OnRemoveButtonClick() {
    // With no rows nothing is sent. Removing the only row stores an empty text.
    if (auto values = Rows(); !values.empty()) {
        values.pop_back();
        Store(values);
    }
}

}
