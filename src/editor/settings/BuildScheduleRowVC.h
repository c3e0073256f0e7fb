// Edits one entry of the colour trains' build schedule: after how many trains a station is built, and of which colours.
#pragma once

#include <vector>

#include "editor/EditorState.h"
#include "model_framework/bindings/BindedWidgets.h"

namespace Branwick::inline LevelEditor {

class BuildScheduleRowVC final : public TypedBindedComponent<BWModel, ListModelProperty<BuildScheduleItem>> {
public:
    explicit BuildScheduleRowVC(int index) : TypedBindedComponent("ColorTrainsModel.BuildSchedule"), _index(index) {}

    Handle<InputField> Scheduled;
    /// One for each colour.
    std::vector<Handle<Toggle>> Colours;

    void PropertyChanged(ListModelProperty<BuildScheduleItem>& schedule, BWModel&) override;
    void SendChange();

private:
    int _index;
};

}
