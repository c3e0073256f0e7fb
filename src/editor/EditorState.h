// The short way to the editor's state, which all its panels share.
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

}
