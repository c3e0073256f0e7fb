/*
 * Sizes, marks and clears the tables declared as globals in the header. InitCells sets their size;
 * until it has run, every index counts as outside and a write to it is dropped. When ground
 * changes, ForgetSurfaceAround puts the unknown markers back so that readers work the entries out
 * again.
 */
#include "game_state/GameCaches.h"

#include "game_state/model/RailsModel.h"
#include "game_state/rules/RailsUtils.h"
#include "game_state/rules/TerrainModelUtils.h"
#include "platform/core/Runtime.h"

namespace Branwick::inline Shared {

namespace GameCaches {

namespace {

const ResetOnShutdown reset{[] {
    // At 0 by 0 the cell tables become empty and the vertex tables keep (0 + 1) * (0 + 1) = 1
    // entry. The two sets are cleared by hand because InitCells leaves them alone.
    InitCells(0, 0);
    BridgeStartCellIndices.clear();
    TunnelStartCellIndices.clear();
}};

template <class T>
bool Holds(const std::vector<T>& table, int index) {
    return index >= 0 && std::size_t(index) < table.size();
}

template <class T>
void Write(std::vector<T>& table, int index, const T& value) {
    if (Holds(table, index))
        table[std::size_t(index)] = value;
}

constexpr Vector4I UnknownLevels{UnknownLevel, 0, 0, 0};
const Vec3 UnknownPoint{0, UnknownHeight, 0};

}

void InitCells(int width, int height) {
    for (std::vector<bool>* flags : {&Floooded, &NonFlooodable, &NotBuildableCells, &NonSmokeCells})
        flags->assign(std::size_t(width) * std::size_t(height), false);

    const auto vertexCount = std::size_t(width + 1) * std::size_t(height + 1);
    SurfaceLevels.assign(vertexCount, UnknownLevels);
    SurfacePoints.assign(vertexCount, UnknownPoint);
    ForgetRailCurves();
    RailCurvesFrom = {};

    PlacedBridgeOrTunnelStartCellIndices.clear();
    AdvancedBridges.clear();
}

int CellsCount() {
    return int(NotBuildableCells.size());
}

bool IsNotBuildable(int cellIndex) {
    // One range test serves both tables, which InitCells gives the same size, and it must come
    // before the lookups.
    return !Holds(Floooded, cellIndex) || NotBuildableCells[std::size_t(cellIndex)] || Floooded[std::size_t(cellIndex)];
}

void SetNotBuildable(int cellIndex) {
    Write(NotBuildableCells, cellIndex, true);
}

void SetBuildable(int cellIndex) {
    Write(NotBuildableCells, cellIndex, false);
}

void SetNonSmoke(int cellIndex) {
    Write(NonSmokeCells, cellIndex, true);
}

bool SetFlooded(int cellIndex) {
    const bool floods = Holds(NonFlooodable, cellIndex) && !NonFlooodable[std::size_t(cellIndex)];
    // A non-floodable cell has false written, so a flood mark it already had is taken away.
    Write(Floooded, cellIndex, floods);
    return floods;
}

void ClearFlood(RailsModel& rails) {
    for (int i = 0; i < CellsCount() && i < rails.Rails.Count(); ++i) {
        const DirectionMask fixed = rails.Undeletable[i];
        if (!Floooded[std::size_t(i)] || fixed.IsEmpty())
            continue;
        const DirectionMask merged = rails.Rails[i] | fixed;
        // The union can be a mask that is no valid track; the undeletable part alone then replaces
        // what the cell holds.
        rails.Rails.SetAt(i, RailsUtils::IsValidTrack(merged) ? merged : fixed);
    }
    // The marks go last because the loop picks its cells by them.
    Floooded.assign(Floooded.size(), false);
}

void ForgetSurfaceAround(const TerrainModel& terrain, Vector2I vertex) {
    // A surface is stored under its cell's south-west vertex, so vertex (5, 5) touches the entries
    // of (5, 5), (4, 5), (5, 4) and (4, 4).
    for (const Vector2I step : {Vector2I(0, 0), Vector2I(1, 0), Vector2I(0, 1), Vector2I(1, 1)}) {
        const Vector2I corner = vertex - step;
        if (!TerrainModelUtils::IsVertexValid(terrain, corner))
            continue;
        const int index = TerrainModelUtils::GetVertexIndex(terrain, corner.X, corner.Y);
        Write(SurfaceLevels, index, UnknownLevels);
        Write(SurfacePoints, index, UnknownPoint);
    }
    ForgetRailCurves();
}

void ForgetRailCurves() {
    RailCurves.Clear();
    ++RailCurvesForgotten;
}

void RecalculateBridgeAndTunnelStartCells(const TerrainModel& terrain, const SpanDetector& detectBridge,
                                          const SpanDetector& detectTunnel) {
    std::set<int> bridges;
    std::set<int> tunnels;
    for (int index = 0; index < terrain.Width.V() * terrain.Height.V(); ++index) {
        const Vector2I cell = TerrainModelUtils::GetCell(terrain, index);
        if (detectBridge(cell))
            bridges.insert(index);
        if (detectTunnel(cell))
            tunnels.insert(index);
    }
    // Replaced only after the scan, so a detector that reads these sets sees the former ones
    // throughout.
    BridgeStartCellIndices = std::move(bridges);
    TunnelStartCellIndices = std::move(tunnels);
}

}

}
