// Short ways to the editor's state, and the look of a chosen button, which all its panels share.
#pragma once

#include "game_state/model/BWModel.h"
#include "platform/ui/Layout.h"
#include "scene/level/Game.h"
#include "scene/runtime/GameRuntime.h"
#include "simulation/BWClient.h"

namespace Branwick::inline LevelEditor {

inline LevelEditorRuntime& EditorState() {
    return Game::Runtime().LevelEditorRuntime;
}

/// The button of what is in force stands out, and cannot be clicked.
inline void ShowChosen(Button& button, bool chosen) {
    button.SetInteractable(!chosen);
    button.Object().Get<Widget>().Opacity = 1;
    SetButtonKind(button.Object(), chosen ? ButtonKind::Primary : ButtonKind::Plain);
}

}
