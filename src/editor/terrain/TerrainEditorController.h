// The terrain tools: raising, levelling, painting and re-seeding, and the handlers of their widgets.
#pragma once

#include "editor/EditorState.h"

namespace Branwick::inline LevelEditor::TerrainEditorController {

/// Applies the mode's tool to the selection.
void OnPointerUp(PointerEvent& event);
void OnRandomizeClick();

void OnBrushSizeChane(float size);
void OnTargetLevelChane(float level);
void OnBrushShapeChange(LevelEditorStateBrushShape shape);
void OnKeepAltitudesChange(bool keep);
void OnAtlasClick(const Widget& atlas, const PointerEvent& event);

}
