// In a colour-train level: how many trains have been handed out, when the next is due, and the button that calls it
// early.
#pragma once

#include "game_state/model/BWModel.h"
#include "model_framework/bindings/BindedComponent.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Branwick::inline UI {

class ColorTrainsBarVC final : public TypedBindedComponent<BWModel, ColorTrainsModel> {
public:
    struct Parts {
        Handle<SceneObject> Bar, ScheduleButton;
        Handle<Label> ValueText;
        Handle<Panel> Fill, ButtonFill;
    } Ui;

    ColorTrainsBarVC() : TypedBindedComponent("ColorTrainsModel") {}

    void PropertyChanged(ColorTrainsModel& trains, BWModel&) override;

    /// Refused while a station is about to be emptied by force, or none has room.
    static void ScheduleTrain();
};

}
