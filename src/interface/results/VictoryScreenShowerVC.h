// Turns a won level into its consequences: stars, stored progress, the uploaded score, the result screen, achievements.
#pragma once

#include "game_state/model/BWModel.h"
#include "interface/results/VictoryScreenVC.h"
#include "model_framework/bindings/BindedComponent.h"

namespace Branwick::inline UI {

class VictoryScreenShowerVC final : public TypedBindedComponent<BWModel, ModelProperty<bool>> {
public:
    explicit VictoryScreenShowerVC(VictoryScreenVC& screen) : _screen(screen) {}

    void PropertyChanged(ModelProperty<bool>& won, BWModel& model) override;
    /// The briefing, with what the player has earned here before.
    void ShowObjectives() const;

protected:
    void OnWake() override;

private:
    Handle<VictoryScreenVC> _screen;
};

}
