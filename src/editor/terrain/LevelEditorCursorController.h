// Turns the cursor into the editor's selection: the points under the brush, a footprint, or one cell.
#pragma once

#include <vector>

#include "editor/EditorState.h"

namespace Branwick::inline LevelEditor {

class LevelEditorCursorController final : public Component {
public:
    /// The vertices, or for centred markers the cells, that the editor's brush covers at a point of the ground.
    static std::vector<Vector2I> Brush(const LevelEditorRuntime& editor, const TerrainModel& terrain,
                                       const Vec3& point);

protected:
    void OnUpdate() override;
};

}
