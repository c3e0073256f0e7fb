#include "editor/settings/BuildScheduleRowVC.h"

#include "game_state/actions/SetBuildScheduleAction.h"
#include "platform/core/Numbers.h"

namespace Branwick::inline LevelEditor {

void BuildScheduleRowVC::PropertyChanged(ListModelProperty<BuildScheduleItem>& schedule, BWModel&) {
    const BuildScheduleItem item = schedule[_index];
    BindedField::SetInputFieldValue(*Scheduled, std::to_string(item.Scheduled));
    for (size_t bit = 0; bit < Colours.size(); ++bit)
        Colours[bit]->SetValueSilently(item.Mask >> bit & 1);
}

void BuildScheduleRowVC::SendChange() {
    // A count that is no number sends nothing and the level keeps its entry; the row keeps what was typed and chosen,
    // and is sent whole once its count is a number.
    const auto scheduled = ParseInt(Scheduled->Text());
    if (!scheduled)
        return;
    int mask = 0;
    for (size_t bit = 0; bit < Colours.size(); ++bit)
        mask |= Colours[bit]->IsOn() << bit;
    Game::ActionSender().SendAction(SetBuildScheduleAction{_index, {*scheduled, mask}});
}

}
