/*
 * A click sends an action and leaves the labels alone; PropertyChanged then rewrites every label
 * from the model, with the plain coefficient for a pair that has no entry.
 */
#include "editor/settings/CoefficientEditorVC.h"

#include "game_state/actions/SetRewardCoefficientAction.h"
#include "platform/core/Numbers.h"

namespace Branwick::inline LevelEditor {
namespace {

// In tenths.
constexpr int Step = 5;
constexpr int Largest = 50;

int CoefficientOf(int mask) {
    const int* stored = Game::Model().ColorTrainsModel.RewardCoefficient.Find(mask);
    return stored ? *stored : ColorTrainsModel::PlainRewardCoefficient;
}

}

void CoefficientEditorVC::PropertyChanged(IModelProperty&, IModel&) {
    for (const auto& [mask, text] : Texts)
        text->SetText(fmt::format("{:.1f}", CoefficientOf(mask) / 10.0));
}

void CoefficientEditorVC::OnClick(int mask, MouseButton button) {
    // From 50 a left click gives 55, above Largest, and wraps to 5; from 5 another button gives 0
    // and wraps to 50.
    const int next = WrappingAdd(CoefficientOf(mask), button == MouseButton::Left ? Step : -Step);
    Game::ActionSender().SendAction(SetRewardCoefficientAction{mask, next > Largest ? Step
                                                                     : next <= 0    ? Largest
                                                                                    : next});
}

}
