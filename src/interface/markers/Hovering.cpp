/*
 * Moves a marker off the cells that a lesson has marked, by changing only its vertical pivot. Each
 * cell is projected to a rectangle on the screen, and the marker's footprint is compared with all
 * of them at once.
 */
#include "interface/markers/Hovering.h"

#include "game_state/model/BWModel.h"
#include "game_state/rules/TerrainModelUtils.h"
#include "scene/camera/CameraVC.h"
#include "scene/settings/TutorialRestrictions.h"

namespace Branwick::inline UI {
namespace {

/// The whole cell as it lies on the ground, seen on the screen.
Rect OnTheScreen(Vector2I cell) {
    const Vec3 centre = TerrainModelUtils::GetCellCenter(Game::Model().TerrainModel, cell.X, cell.Y);
    std::optional<Rect> area;
    // The camera decides which corner lands outermost, so all four are projected.
    for (const Vec2& corner : {Vec2(-0.5f, -0.5f), Vec2(0.5f, -0.5f), Vec2(-0.5f, 0.5f), Vec2(0.5f, 0.5f)}) {
        const Vec2 point(CameraVC::Main().WorldToScreen(centre + Vec3(corner.x, 0, corner.y)));
        area = area ? Rect{glm::min(area->Min, point), glm::max(area->Max, point)} : Rect{point, point};
    }
    return *area;
}

}

void Hovering::KeepOffTheMarkedCells(Widget& widget, const Rect& footprint, float pivotBefore) {
    if (TutorialRestrictions::AvailableCells.empty() || !Game::Instantinated())
        return;
    const float height = widget.ScreenRect().Height();
    // The height is a divisor below.
    if (height <= 0)
        return;
    std::vector<Rect> cells;
    for (const Vector2I cell : TutorialRestrictions::AvailableCells)
        cells.push_back(OnTheScreen(cell));
    // A higher pivot hangs the marker lower.
    const float lowered = (widget.Pivot.y - pivotBefore) * height;
    // The footprint predates the pivot's change: from -1 to -0.5 at a height of 60 means 30 pixels
    // lower.
    const Rect now{footprint.Min - Vec2(0, lowered), footprint.Max - Vec2(0, lowered)};
    // A positive shift lowers the pivot and so raises the marker.
    if (const std::optional<float> shift = GivesWay::ShiftClearOf(now, cells, Screen::Size().y))
        widget.Pivot.y -= *shift / height;
}

}
