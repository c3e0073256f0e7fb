/*
 * Handles clicks on level objects and keeps the one batch of demolition marks that all controllers
 * share. A click in demolition mode passes through Mark, which records the object and its fee, and
 * the marks are then coloured by what the money covers. DestoryBatch closes the batch, after which
 * no more marks are taken until DoDestroy or one of the cancelling calls empties it. The batch
 * holds ids and cells instead of pointers, so an object may vanish from the model while it is
 * marked.
 */
#include "track_input/demolition/LevelObjectController.h"

#include <algorithm>

#include "game_state/model/BWModel.h"
#include "game_state/rules/TerrainModelUtils.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/input/Keyboard.h"
#include "scene/level/Game.h"
#include "scene/level/LevelLoader.h"
#include "scene/money/MoneyUtils.h"
#include "scene/objects/LevelObject.h"
#include "scene/runtime/GameRuntime.h"
#include "scene/settings/TutorialRestrictions.h"
#include "scene/templates/GamePrefabs.h"
#include "scene/terrain/TerrainObject.h"
#include "track_input/TrackTools.h"
#include "track_input/demolition/DemolitionFees.h"
#include "track_input/demolition/TerrainController.h"
#include "track_input/pointer/InputController.h"

namespace Branwick::inline Client {
namespace {

using DestroyPoint = LevelObjectController::DestroyPoint;

/// So that the press which answered one batch does not begin the next.
constexpr float MarkingPauseSeconds = 0.1f;
/// Marking a boulder covers the productions' buttons, as drawing track does.
constexpr int BoulderFee = 5000;

// Points and Fees grow together in Mark and are only ever cleared together, which keeps the total
// equal to the sum of the marks. A fresh batch has MarkableFrom at 0 and so takes marks at once.
struct Batch {
    std::vector<DestroyPoint> Points;
    DemolitionFees Fees;
    bool IsClosed = false;
    float MarkableFrom = 0;
} batch;
const ResetOnShutdown reset{LevelObjectController::ForgetBatch};

LevelObjectModel* FindObject(const std::string& id) {
    return Game::Model().LevelObjectsModel.Objects.Find(id);
}

void Highlight(const DestroyPoint& point, CellHilight highlight) {
    // A negative index means that the cell has no place in the terrain, so there is nothing to
    // colour.
    if (const int index = TerrainModelUtils::GetCellIndex(Game::Model().TerrainModel, point.Cell); index >= 0)
        Game::Runtime().RailsRuntime.CellHilights[index] = highlight;
}

/// The marks are affordable up to the first that the money no longer covers.
void SetHgitLightDestroy() {
    std::int64_t left = Game::Model().GeneralModel.Money();
    // With 100 in hand and fees of 60, 50 and 0, the remainder runs 40, -10, -10: the first mark
    // is affordable, and the other two are not, although the last costs nothing itself.
    for (const DestroyPoint& point : batch.Points) {
        left -= point.Money;
        Highlight(point, left < 0 ? CellHilight::CantDestroy : CellHilight::CanDestroy);
    }
    Game::Runtime().RailsRuntime.NotifyChanged();
}

/// Without isDestory the marks go back to what could be demolished.
void ClearHightLight(bool isDestory) {
    if (!isDestory)
        for (const DestroyPoint& point : batch.Points)
            Highlight(point, CellHilight::Deletable);
    Game::Runtime().RailsRuntime.NotifyChanged();
}

void ClearPonits() {
    // Assigning a whole new batch also empties the fees and reopens marking, but only once the
    // pause has passed on the real-time clock.
    batch = {.MarkableFrom = Clock::RealTime() + MarkingPauseSeconds};
    Game::Runtime().RailsRuntime.NotifyChanged();
}

bool IsBoulder(const DestroyPoint& point) {
    const LevelObjectTemplate* kind = Game::Prefabs().FindLevelObject(point.PrefabId);
    // The fee compared is the one stored with the mark. A later member of an already counted group
    // carries 0, and so never passes as a boulder.
    return point.Money == BoulderFee && kind && kind->Parameters.Type == LevelObjectType::Other &&
           kind->Group == "Rocks";
}

void Mark(const LevelObjectModel& object) {
    // This check has to come before Fees.Add below, which would charge an unlinked object again on
    // a second click.
    const bool isMarked = std::ranges::count(batch.Points, object.Id.V(), &DestroyPoint::RuntimeId) > 0;
    if (isMarked || batch.IsClosed || Clock::RealTime() < batch.MarkableFrom)
        return;

    batch.Points.push_back({object.Id.V(), object.PrefabId.V(), object.Cell.V(), batch.Fees.Add(object)});
    if (IsBoulder(batch.Points.back()))
        TrackTools::CoverProductions.Raise(true);
}

void ClickToDemolish(const LevelObjectModel* object) {
    // With Shift held the click goes to the track on the ground under the cursor, and the object
    // is ignored. Without it a null object, which Record returns for anything not in the model,
    // does nothing.
    if (Keyboard::IsShiftHeld()) {
        if (const std::optional<RayHit> ground = InputController::CastCursor(TerrainObject::LayerMask))
            TerrainController::DestroyRailsSafe(TerrainModelUtils::GetCell(ground->Point));
    } else if (object && IsRemovable(*object) && !TutorialRestrictions::Forbids(Restrictes::CantDestroy)) {
        if (TutorialRestrictions::AllowsDestroying(object->Cell.V())) {
            RailsRuntime::ShowDestroyGrid();
            Mark(*object);
        }
        // The colours are redone even when no mark was added, since the money may have changed
        // since the last click.
        SetHgitLightDestroy();
    }
}

void ClickThroughToJunction() {
    const std::optional<Vector2I> cell = Game::Runtime().CursorRuntime.AccurateCursorCell;
    if (cell && InputController::IsClickArrowForSwitchArrowAction() && TerrainController::CanSwitch(*cell))
        TerrainController::Switch(*cell);
}

}

// Colliders may sit on child objects, so the search goes up the parents to the level object. The
// controller is then found or added there, which gives all its parts the same one.
LevelObjectController* LevelObjectController::Of(const SceneObject& part) {
    const LevelObject* object = part.FindInParents<LevelObject>();
    return object ? &object->Object().FindOrAdd<LevelObjectController>() : nullptr;
}

LevelObjectModel* LevelObjectController::Record() const {
    return FindObject(Object().Get<LevelObject>().RuntimeId);
}

void LevelObjectController::Click() {
    // The order of the tests matters: building a span takes precedence over demolishing, and in
    // the level editor a click in demolition mode does nothing here.
    const InterfaceRuntime& mode = Game::Runtime().InterfaceRuntime;
    if (mode.IsBuildingSpan())
        TrackTools::Used.Raise();
    else if (!mode.IsDestroying)
        ClickThroughToJunction();
    else if (!LevelLoader::IsEditing())
        ClickToDemolish(Record());
}

void LevelObjectController::OnPointerEnter() {
    Log::Error("PointerEnter");
}

const std::vector<DestroyPoint>& LevelObjectController::DestroyPoints() {
    return batch.Points;
}

int LevelObjectController::TotalFee() {
    return batch.Fees.Total();
}

bool LevelObjectController::IsBatchClosed() {
    return batch.IsClosed;
}

void LevelObjectController::DestoryBatch() {
    // An empty batch stays open, because a closed one would refuse marks while there was nothing
    // to accept or cancel.
    batch.IsClosed = !batch.Points.empty();
}

void LevelObjectController::DoDestroy() {
    // The whole total is checked once, before anything is sent. A batch that costs more than the
    // money in hand is cancelled entirely, even if some of its marks were shown as affordable.
    if (Game::Model().GeneralModel.Money() < TotalFee()) {
        MoneyUtils::NotEnoughMoneyAtPointer();
        return CancelDestroy();
    }

    // A listener may cancel the batch.
    for (const DestroyPoint& point : std::vector(batch.Points)) {
        // The object is looked up afresh, because an earlier deletion may have taken it along with
        // its group. The events below are raised for its mark all the same.
        if (LevelObjectModel* const object = FindObject(point.RuntimeId))
            DeleteLevelObjects({&object, 1});
        TrackTools::Used.Raise();
        DestroyHandler.Raise(point.PrefabId, point.Cell);
    }
    ClearPonits();
    if (Game::Runtime().InterfaceRuntime.IsDestroying)
        RailsRuntime::ShowDestroyGrid();
}

void LevelObjectController::CancelDestroy() {
    // The marks must be recoloured before the batch is emptied, since the colouring walks its
    // points.
    ClearHightLight(false);
    ClearPonits();
}

void LevelObjectController::ForceCancelDestroy() {
    CancelDestroy();
    // CancelDestroy has just set the marking pause, and replacing the batch once more puts
    // MarkableFrom back to 0.
    ForgetBatch();
}

void LevelObjectController::ForgetBatch() {
    batch = {};
}

}
