/*
 * Runs the lesson steps in which the player builds or demolishes track. Arm opens a step: it sets
 * up the scene and hands CompleteOn an event with a predicate that decides whether that event
 * finishes the step. Disarm undoes the setup. The painter steps put their choice of buttons on the
 * panel first, through PainterStep, while the demolition step leaves the panel alone.
 * TutorialController::AvailableCells is static and shared, so what a step puts there outlasts it
 * until Disarm.
 */
#include "interface/tutorial/steps/TrackSteps.h"

#include <algorithm>

#include "interface/tutorial/TutorialController.h"
#include "platform/core/Scenes.h"
#include "track_input/demolition/LevelObjectController.h"
#include "track_input/painter/BridgePainter.h"
#include "track_input/pointer/CursorController.h"

namespace Branwick::inline UI {
namespace {

/// Each step lends the list its cells and takes back only what it lent, so a cell lent twice stays once.
void RemoveOne(std::vector<Vector2I>& cells, Vector2I cell) {
    if (const auto found = std::ranges::find(cells, cell); found != cells.end())
        cells.erase(found);
}

Vector2I ReadCell(const Json& cell) {
    return {cell[size_t{0}].As<int>(), cell[size_t{1}].As<int>()};
}

BuildRailsButtons ReadButtons(const Json& fields) {
    int buttons = 0;
    // Names are joined by bitwise or, so a repeated name changes nothing and an empty list gives
    // 0, for which Offers is false for either button.
    for (const Json& button : fields.Items("buttons"))
        buttons |= static_cast<int>(button.AsOneOf<BuildRailsButtons>(
            {{"Accept", BuildRailsButtons::Accept}, {"Cancel", BuildRailsButtons::Cancel}}));
    return static_cast<BuildRailsButtons>(buttons);
}

}

PainterStep::PainterStep(const Json& fields) : _buildRailsButtons(ReadButtons(fields)) {}

void PainterStep::Arm() {
    _buttons = Scenes::Find<PainterButtons>(Inactive::Include);
    _buttons->SetButtons(_buildRailsButtons);
}

void PainterStep::Disarm() {
    // The handle is empty before the first Arm, and then there is nothing to reset.
    if (_buttons)
        _buttons->ResetButtons();
}

bool PainterStep::Offers(BuildRailsButtons button) const {
    return (static_cast<int>(_buildRailsButtons) & static_cast<int>(button)) != 0;
}

ClickCellStep::ClickCellStep(const Json& fields) : PainterStep(fields), _cell(ReadCell(fields["cell"])) {}

void ClickCellStep::Arm() {
    PainterStep::Arm();
    Controller().SpawnCellCollider(_cell);
    TutorialController::AvailableCells.push_back(_cell);
    // A cursor update on another cell returns false and leaves the step waiting.
    CompleteOn(CursorController::CursorUpdateHandler, [this](Vector2I cell) { return cell == _cell; });
}

void ClickCellStep::Disarm() {
    RemoveOne(TutorialController::AvailableCells, _cell);
    Controller().RemoveCellCollider();
    PainterStep::Disarm();
}

void AcceptBuildingStep::Arm() {
    PainterStep::Arm();
    CompleteOn(PainterButton::AcceptHandler, [this](bool isAccepted) {
        return Offers(isAccepted ? BuildRailsButtons::Accept : BuildRailsButtons::Cancel);
    });
}

void PlaneBridgeStep::Arm() {
    PainterStep::Arm();
    // A tap that planned nothing must not move the lesson on to a tick that is not there.
    CompleteOn(BridgePainter::PlaneBridgeHandler,
               [this](bool isBridge) { return isBridge == _isBridge && BridgePainter::Length() > 0; });
}

DestroyCellStep::DestroyCellStep(const Json& fields)
    : _prefabID(fields.Get<std::string>("template")), _arrowPosition(ReadCell(fields["arrowCell"])) {
    for (const Json& cell : fields["cells"].Items())
        _cellPositions.push_back(ReadCell(cell));
}

void DestroyCellStep::Arm() {
    // A copy is handed out because the handler below shrinks the shared list; _cellPositions stays
    // whole for another Arm.
    TutorialController::AvailableCells = _cellPositions;
    Controller().ShowArrowOnCell(_arrowPosition);
    CompleteOn(LevelObjectController::DestroyHandler, [this](const std::string& prefabId, Vector2I cell) {
        // Demolishing another prefab neither counts nor uses up a cell.
        if (prefabId != _prefabID)
            return false;
        RemoveOne(TutorialController::AvailableCells, cell);
        // With three cells listed, the first two demolitions leave 2 and 1 cells and return false;
        // the third empties the list and completes the step. A cell outside the list removes
        // nothing.
        return TutorialController::AvailableCells.empty();
    });
}

void DestroyCellStep::Disarm() {
    TutorialController::AvailableCells.clear();
    Controller().HideArrowOnCell();
}

}
