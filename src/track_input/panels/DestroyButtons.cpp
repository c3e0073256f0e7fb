/*
 * Ties the answer to a batch of marked objects to the demolition controller. The batch lives in
 * LevelObjectController and is read afresh in each late update, so the label follows every mark
 * without being told.
 */
#include "track_input/panels/DestroyButtons.h"

#include "game_state/model/BWModel.h"
#include "game_state/rules/TerrainModelUtils.h"
#include "platform/core/Numbers.h"
#include "scene/level/Game.h"
#include "scene/money/MoneyUtils.h"
#include "track_input/TrackTools.h"
#include "track_input/demolition/LevelObjectController.h"

namespace Branwick::inline Client {

void DestroyButton::Accept() {
    LevelObjectController::DoDestroy();
    TrackTools::CoverProductions.Raise(false);
}

void DestroyButton::Cancel() {
    LevelObjectController::CancelDestroy();
    TrackTools::CoverProductions.Raise(false);
}

std::optional<Vec3> DestroyButtons::Subject() const {
    if (LevelObjectController::DestroyCount() == 0)
        return std::nullopt;
    const Vector2I cell = LevelObjectController::DestroyPoints().back().Cell;
    return TerrainModelUtils::GetCellCenter(Game::Model().TerrainModel, cell.X, cell.Y);
}

bool DestroyButtons::WaitsForAnswer() const {
    return LevelObjectController::IsBatchClosed();
}

void DestroyButtons::OnLateUpdate() {
    AnswerButtons::OnLateUpdate();
    const bool isDestroy = LevelObjectController::DestroyCount() > 0;
    // The parent is switched, not the label, so the whole price pill goes with the batch.
    Price->Object().Parent()->SetActive(isDestroy);
    // A total of 50 goes to the formatter as -50, the change to the player's money.
    if (isDestroy)
        Price->SetText(MoneyUtils::FormatCurrency(WrappingSubtract(0, LevelObjectController::TotalFee()), true));
}

}
