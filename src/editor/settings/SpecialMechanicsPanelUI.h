// Edits the parameters of the level's special mechanic, which are one text of whole numbers, as a column of rows.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "editor/EditorState.h"
#include "scene/level/ModelWatch.h"

namespace Branwick::inline LevelEditor {

struct SpecialMechanicsRowUI {
    Handle<SceneObject> Row;
    Handle<Label> Index;
    Handle<InputField> Input;
};

class SpecialMechanicsPanelUI final : public Component {
public:
    struct Parts {
        std::function<SpecialMechanicsRowUI()> AddRow;
        Handle<SceneObject> Editable, NotAvailablePanel;
        Handle<Label> IndexHint, ValueHint;
    } Ui;

    void OnInputChanged();
    void OnAddButtonClick();
    void OnRemoveButtonClick();

protected:
    void OnEnable() override;
    void OnDisable() override { _watch.Clear(); }

private:
    void Rebuild();
    void SetRows(const std::vector<int>& values, bool numbered);
    std::vector<int> Rows() const;

    std::vector<SpecialMechanicsRowUI> _rows;
    ModelWatch _watch;
};

}
