// Per-cell tables that the scene and the simulation share while one level runs. None of it is saved: level start and a
// resize of the terrain rebuild it. Main thread only.
#pragma once

#include "game_state/Fwd.h"
#include "platform/core/Math.h"
#include "utility/collections/FlatKeyTable.h"
#include "utility/grid/Vector4I.h"
#include "utility/splines/BSpline3.h"

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Branwick::inline Shared {

namespace GameCaches {

// By cell index.
inline std::vector<bool> Floooded;       // under water: its rails are gone and nothing can be built
inline std::vector<bool> NonFlooodable;  // held track when play began
inline std::vector<bool> NotBuildableCells;
inline std::vector<bool> NonSmokeCells;  // trains show no smoke here

inline std::set<int> BridgeStartCellIndices;  // where a bridge could start
inline std::set<int> TunnelStartCellIndices;
inline std::set<int> PlacedBridgeOrTunnelStartCellIndices;  // the end cells of those that stand

// By vertex index, filled by their readers in TerrainModelUtils.
inline constexpr int UnknownLevel = std::numeric_limits<int>::min();
inline constexpr float UnknownHeight = std::numeric_limits<float>::lowest();
inline std::vector<Vector4I> SurfaceLevels;  // of the cell north-east of the vertex; X may be UnknownLevel
inline std::vector<Vec3> SurfacePoints;      // y may be UnknownHeight

// The curve of each rail piece that a train has stood on, by RailCurveKey, and the versions of the lists it was worked
// out from. Any change of the ground, the bridges or the tunnels forgets them all.
struct RailCurveSource {
    std::array<std::uint64_t, 5> Versions{};
    int Width = 0, Height = 0;

    friend bool operator==(const RailCurveSource&, const RailCurveSource&) = default;
};
inline RailCurveSource RailCurvesFrom;
inline FlatKeyTable<BSpline3> RailCurves;
inline std::uint64_t RailCurvesForgotten = 0;  // counts the times they were all forgotten

void ForgetRailCurves();

// The start and end cell of each lowered drawbridge, by object id.
inline std::map<std::string, std::vector<Vector2I>> AdvancedBridges;

// Makes every table but the two sets of possible start cells anew, for a terrain of this size.
void InitCells(int width, int height);

// 0 before the first level.
int CellsCount();

// An index outside the terrain is not buildable and stays so.
bool IsNotBuildable(int cellIndex);
void SetNotBuildable(int cellIndex);
void SetBuildable(int cellIndex);

void SetNonSmoke(int cellIndex);

// Returns whether the cell is flooded now, which a non-floodable one is not.
bool SetFlooded(int cellIndex);

// Ends every flood and gives the flooded cells their undeletable track back. Needs an open update window.
void ClearFlood(RailsModel& rails);

// Forgets the cached surface of the four cells around a vertex whose level has changed.
void ForgetSurfaceAround(const TerrainModel& terrain, Vector2I vertex);

// Whether a span can start at a cell is for the bridge and tunnel painters to say.
using SpanDetector = std::function<bool(Vector2I cell)>;
void RecalculateBridgeAndTunnelStartCells(const TerrainModel& terrain, const SpanDetector& detectBridge,
                                          const SpanDetector& detectTunnel);

}

}
