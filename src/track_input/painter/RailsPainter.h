// The tool behind drawing track. It holds one stroke, which it extends towards the pointer by legal steps, routes round
// obstacles and into stations, and shows as a preview in the rails runtime. It never changes the model.
#pragma once

#include <vector>

#include "game_state/Fwd.h"
#include "platform/core/Event.h"
#include "utility/grid/DirectionMask.h"

namespace Branwick::inline Client {

class RailsPainter {
public:
    using Cells = std::vector<Vector2I>;

    /// The game's strokes start on existing track; the editor's may start anywhere.
    static RailsPainter& GetPainter(bool canStartBuildEverywhere);
    /// Drops both painters' strokes without touching the level they belonged to.
    static void ForgetStrokes();

    /// Raised whenever the path is cleared.
    static inline Event<> PainterCancelHandler;

    /// Whether a stroke standing on the cell may take a step that way.
    static bool CanBuild(const BWModel& model, int x, int y, Direction dir, bool canStartEverywhere);
    /// Whether the cell's ground takes that track: anything when flat, a straight along a slope of one level.
    static bool CanBuildOnSurface(const BWModel& model, int x, int y, DirectionMask mask);

    const Cells& Path() const { return _path; }
    /// Where the next step may go.
    const Cells& AvailableCells() const { return _availableCells; }
    int Count() const { return static_cast<int>(_path.size()); }
    bool IsPainging() const { return Count() >= 2; }

    /// The path stays empty when no step leads on from the cell.
    void Start(const BWModel& model, int x, int y);
    /// Extends the stroke towards the cell, or cuts it back to it. beforeLength is the length of the path that the
    /// caller saw before this move: a fresh stroke is routed round obstacles, a longer one snaps into stations.
    void MoveTo(const BWModel& model, int x, int y, int beforeLength);
    /// Gives up cells at the stroke's end while its last rail touches track, a bridge or a tunnel that does not lead on
    /// from it, or crosses a building's track where that has no end, so that a stroke that does not join never looks
    /// joined; and while it ends stuck on a slope from which no stroke could go on.
    void StopShortOfFalseJoins(const BWModel& model);
    void Finish(const BWModel& model);
    /// Like Finish, but keeps the available cells.
    void ClearPath(const BWModel& model);

private:
    explicit RailsPainter(bool canStartBuildEverywhere) : _canStartBuildEverywhere(canStartBuildEverywhere) {}

    void Start(const BWModel& model, Vector2I cell) { Start(model, cell.X, cell.Y); }
    bool MoveToOneCell(const BWModel& model, Vector2I target);
    bool DoMoveTo(const BWModel& model, Vector2I target, const Cells& preferred = {});
    Vector2I BestStep(Vector2I target, const Cells& preferred) const;
    void CutBackTo(const BWModel& model, std::size_t position);
    bool CutTheCorner(const BWModel& model, Vector2I target);
    bool ClimbOntoRamp(const BWModel& model, Vector2I target);
    void Retrace(const BWModel& model, const Cells& cells);

    bool RetraceFromTarget(const BWModel& model, Vector2I startCell, Vector2I target);
    void RouteTo(const BWModel& model, Vector2I startCell, Vector2I target);
    void DoMoveToAuto(const BWModel& model, Vector2I startCell, Vector2I targetCell);
    bool NewPathToTarget(const BWModel& model, Vector2I target);
    Cells WaysInto(const BWModel& model, Vector2I target);
    Cells FindPath(const BWModel& model, const Cells& endCells, Vector2I startCell, Vector2I target);

    void AddCellToPath(const BWModel& model, Vector2I cell);
    void ShowBuildingRails(const BWModel& model) const;
    void HideBuildingRails(const BWModel& model) const;

    bool _canStartBuildEverywhere;
    Cells _path;
    Cells _availableCells;
};

}
