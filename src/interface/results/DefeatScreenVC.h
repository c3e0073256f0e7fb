// Shows the defeat panel, with the reason, for as long as the level is lost.
#pragma once

#include "game_state/model/BWModel.h"
#include "model_framework/bindings/BindedComponent.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Toggle.h"
#include "scene/canvas/Localized.h"

namespace Branwick::inline UI {

class DefeatScreenVC final : public TypedBindedComponent<BWModel, ModelProperty<DefeatReason>> {
public:
    struct Parts {
        Handle<SceneObject> Screen;
        Handle<Localized> DefeatMessage;
        Handle<Button> RestartButton, CloseButton;
    };

    explicit DefeatScreenVC(Parts parts) : _parts(std::move(parts)) {}

    void PropertyChanged(ModelProperty<DefeatReason>& property, BWModel& model) override;

    /// The toggle that hides the HUD. It goes, with its parent, on defeat.
    Handle<Toggle> HideToggle;

protected:
    void OnWake() override;
    void OnUpdate() override;

private:
    Parts _parts;
};

}
