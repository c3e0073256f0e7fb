/*
 * Fills the resize dialog from the open level whenever it is shown, and sends the chosen size and
 * offsets as one action. The single size starts from the terrain's width.
 */
#include "editor/session/ResizeLevelEditorVC.h"

#include "game_state/actions/ResizeTerrainAction.h"
#include "platform/core/Numbers.h"

namespace Branwick::inline LevelEditor {

void ResizeLevelEditorVC::OnEnable() {
    Ui.Size->SetValue(static_cast<float>(Game::Model().TerrainModel.Width.V()));
    OnSizeChange();
    Ui.OffsetX->SetText("0");
    Ui.OffsetY->SetText("0");
}

void ResizeLevelEditorVC::OnSizeChange() {
    Ui.SizeValue->SetText(FloatToString(Ui.Size->Value()));
}

void ResizeLevelEditorVC::OnResizeClick() {
    const auto x = ParseInt(Ui.OffsetX->Text()), y = ParseInt(Ui.OffsetY->Text());
    // An offset that is not a whole number sends nothing and keeps the dialog open.
    if (!x || !y)
        return;
    Game::ActionSender().SendAction(ResizeTerrainAction{TruncateToInt(Ui.Size->Value()), *x, *y});
    OnCancelClick();
}

}
