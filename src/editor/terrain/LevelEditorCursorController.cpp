/*
 * Follows the cursor and keeps EditorState().SelectedVertices up to date, which the terrain tools
 * then act on. OnUpdate picks the points by the editor's mode: one cell, the footprint of the
 * object being placed, or the brush. All of them pass through Select, which replaces the list and
 * notifies only when it differs.
 */
#include "editor/terrain/LevelEditorCursorController.h"

#include <algorithm>

#include "game_state/rules/LevelObjectModelUtils.h"
#include "platform/core/Numbers.h"
#include "scene/templates/GamePrefabs.h"

namespace Branwick::inline LevelEditor {
namespace {

/// By brush size: the bound on the fourth power of the distance from the centre.
constexpr float CircleBrushRadiuses[] = {1, 2, 3.75f, 20, 40, 60, 150, 250, 380};
/// Keeps the last sample of a row inside the window.
constexpr float WindowSlack = 0.001f;

std::vector<Vector2I> Footprint(const LevelEditorRuntime& editor, const Vec3& point) {
    std::vector<Vector2I> cells;
    const LevelObjectTemplate* placing =
        editor.PlacingLevelObject ? Game::Prefabs().FindLevelObject(*editor.PlacingLevelObject) : nullptr;
    // With nothing to place, or an id without a template, the footprint is empty and Select clears
    // the selection.
    if (!placing)
        return cells;
    const Vector2I corner =
        LevelObjectModelUtils::GetBestPosition(Game::Model().TerrainModel, placing->Parameters, point, 0, true).Cell;
    for (int y = 0; y < placing->Parameters.Height; ++y)
        for (int x = 0; x < placing->Parameters.Width; ++x)
            cells.emplace_back(corner.X + x, corner.Y + y);
    return cells;
}

void Select(std::vector<Vector2I> points) {
    if (points == EditorState().SelectedVertices)
        return;
    EditorState().SelectedVertices = std::move(points);
    EditorState().NotifyChanged();
}

}

void LevelEditorCursorController::OnUpdate() {
    const LevelEditorRuntime& editor = EditorState();
    const CursorRuntime& cursor = Game::Runtime().CursorRuntime;
    if (!cursor.CursorPoint || cursor.CursorPoint == cursor.PrevCursorPoint)
        return;
    switch (editor.Mode) {
        case LevelEditorStateMode::None:
        case LevelEditorStateMode::Settings: return;
        case LevelEditorStateMode::Rails: return Select({cursor.CursorCell.value()});
        case LevelEditorStateMode::Objects: return Select(Footprint(editor, *cursor.CursorPoint));
        default:
            // The brush is worked out again only when the cursor enters another cell, while a
            // footprint is worked out at each move of the cursor.
            if (cursor.CursorCellChanged)
                Select(Brush(editor, Game::Model().TerrainModel, *cursor.CursorPoint));
    }
}

std::vector<Vector2I> LevelEditorCursorController::Brush(const LevelEditorRuntime& editor, const TerrainModel& terrain,
                                                         const Vec3& point) {
    const int centred = LevelEditorRuntimeUtils::AreMarkersCentered(editor) ? 1 : 0;
    // Cells are named by their low corner, so half a cell is taken off before rounding: 10.7
    // becomes 10.2 and falls in cell 10.
    const float shift = 0.5f * static_cast<float>(centred);
    const float half = static_cast<float>(editor.BrushSize) / 2;
    const Rect window{Vec2(point.x, point.z) - half - shift, Vec2(point.x, point.z) + half + WindowSlack - shift};
    const Vec2 centre = window.Min + window.Size() / 2.f;

    std::vector<Vector2I> points;
    // Steps of one from edge to edge give BrushSize + 1 samples each way. Size 2 at 10.3 samples
    // 9.3, 10.3 and 11.3, for vertices 9, 10 and 11.
    for (float z = window.Min.y; z <= window.Max.y; ++z) {
        for (float x = window.Min.x; x <= window.Max.x; ++x) {
            const float distanceSquared = glm::dot(Vec2(x, z) - centre, Vec2(x, z) - centre);
            // The table has nine entries, so a circle's size must be from 0 to 8. At size 2 a
            // corner sample has a squared distance of about 2, and 4 exceeds 3.75, so a plus of
            // five points remains.
            if (editor.BrushShape == LevelEditorStateBrushShape::Circle &&
                distanceSquared * distanceSquared > CircleBrushRadiuses[editor.BrushSize])
                continue;
            // Vertices run from 0 to Width, cells only to Width - 1. Clamping can bring several
            // samples to one border point, hence the search for duplicates below.
            const Vector2I nearest{std::clamp(RoundToInt(x), 0, terrain.Width.V() - centred),
                                   std::clamp(RoundToInt(z), 0, terrain.Height.V() - centred)};
            if (std::ranges::find(points, nearest) == points.end())
                points.push_back(nearest);
        }
    }
    return points;
}

}
