/*
 * Casts the pointer onto the terrain and records the point and cells in the cursor runtime.
 * CursorUpdateHandler is raised midway, before CursorCell is updated, while NotifyChanged comes
 * last, when every field is current.
 */
#include "track_input/pointer/CursorController.h"

#include "scene/level/Game.h"
#include "scene/runtime/GameRuntime.h"
#include "scene/terrain/TerrainObject.h"
#include "track_input/pointer/InputController.h"

namespace Branwick::inline Client {
namespace {

constexpr float StillDistanceSq = 1e-10f;

bool Replace(std::optional<Vector2I>& cell, std::optional<Vector2I> value) {
    return std::exchange(cell, value) != value;
}

void MoveCursor(CursorRuntime& cursor, const Vec3& point) {
    cursor.PrevCursorPoint = std::exchange(cursor.CursorPoint, point);
    const Vector2I cell = InputController::NearestCell(point);
    const Vec2 fromCentre = Vec2(point.x, point.z) - 0.5f - Vec2(cell.X, cell.Y);

    // The distance is tested first, so a point too far out never reaches Replace. A point at (3.9,
    // 4.1) is 0.4 off cell (3, 4) on both axes, 0.32 squared, and counts; (3.95, 4.05) gives 0.405
    // and does not.
    cursor.AccurateCursorCellChanged = glm::dot(fromCentre, fromCentre) < CursorController::AccurateCellRadiusSq &&
                                       Replace(cursor.AccurateCursorCell, cell);
    if (cursor.AccurateCursorCellChanged)
        CursorController::CursorUpdateHandler.Raise(cell);
    cursor.CursorCellChanged = Replace(cursor.CursorCell, cell);
}

void ClearCursor(CursorRuntime& cursor) {
    cursor.PrevCursorPoint.reset();
    cursor.CursorPoint.reset();
    cursor.CursorCellChanged = Replace(cursor.CursorCell, std::nullopt);
    cursor.AccurateCursorCellChanged = Replace(cursor.AccurateCursorCell, std::nullopt);
}

}

void CursorController::UpdateCursor() {
    CursorRuntime& cursor = Game::Runtime().CursorRuntime;
    if (const std::optional<RayHit> hit = InputController::CastCursor(TerrainObject::LayerMask)) {
        const Vec3 moved = hit->Point - cursor.CursorPoint.value_or(Vec3());
        // Without an earlier point the hit is always taken, even one near the origin.
        if (cursor.CursorPoint && glm::dot(moved, moved) < StillDistanceSq)
            return;
        MoveCursor(cursor, hit->Point);
    } else {
        // Already cleared, so repeated misses notify nobody.
        if (!cursor.CursorPoint)
            return;
        ClearCursor(cursor);
    }
    cursor.NotifyChanged();
}

}
