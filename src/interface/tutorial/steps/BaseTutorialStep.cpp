/*
 * Starts and ends a step: Apply sets the controller and shared restrictions before Arm, which may
 * already complete the step; FinishStep lifts the restrictions before Disarm.
 */
#include "interface/tutorial/steps/BaseTutorialStep.h"

#include "interface/tutorial/TutorialController.h"

namespace Branwick::inline UI {

void BaseTutorialStep::Apply(TutorialController& controller) {
    _tutorialController = &controller;
    TutorialController::Restrictes = Restrictes;
    Arm();
}

void BaseTutorialStep::FinishStep() {
    TutorialController::Restrictes = Client::Restrictes::None;
    _subscriptions.clear();
    Disarm();
}

void BaseTutorialStep::Complete() const {
    Controller().NextStep(*this);
}

}
