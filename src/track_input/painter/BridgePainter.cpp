/*
 * Turns a ramp cell into a Span, the Span into a Plan with preview sections, and an accepted Plan
 * into actions. CreateBridge does the geometry for detection and planning alike, and the virtual
 * methods make the difference between bridge and tunnel. Planning, cancelling and accepting all
 * work on the one static _plan, so a new attempt by either planner discards the former plan.
 * Acceptance sends the sections, then the track, then AddBridgeAction, and clears the previews
 * last.
 */
#include "track_input/painter/BridgePainter.h"

#include <algorithm>

#include "game_state/GameCaches.h"
#include "game_state/actions/AddBridgeAction.h"
#include "game_state/actions/AddLevelObjectAction.h"
#include "game_state/actions/SetRailsAction.h"
#include "game_state/model/BWModel.h"
#include "game_state/rules/LevelObjectModelUtils.h"
#include "game_state/rules/RailsModelUtils.h"
#include "game_state/rules/RailsUtils.h"
#include "game_state/rules/TerrainModelUtils.h"
#include "game_state/statistics/UserStat.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "scene/level/Game.h"
#include "scene/runtime/GameRuntime.h"
#include "scene/templates/Templates.h"
#include "simulation/BWController.h"
#include "track_input/painter/RailsPainter.h"
#include "utility/scene/Pool.h"

namespace Branwick::inline Client {
namespace {

using namespace TerrainModelUtils;

// Preview and action are made from the same position and angle, so what gets built stands exactly
// where the preview stood.
struct Section {
    Handle<SceneObject> Preview;
    /// All but the link that the sections will share.
    AddLevelObjectAction Addition;
};

const ResetOnShutdown reset{BridgePainter::ForgetPlan};

/// The side towards which a cell rises, when it slopes along one axis.
Direction Uphill(const Vector4I& levels) {
    // Corners 1, 1, 2, 2 give N, and 2, 1, 2, 1 give W. Flat cells and cells with a single raised
    // corner, such as 1, 1, 1, 2, fall through both tests and give Invalid, so they can't be
    // ramps.
    const auto [sw, se, nw, ne] = levels;
    if (sw == se && nw == ne && sw != nw)
        return sw < nw ? Direction::N : Direction::S;
    if (sw == nw && se == ne && sw != se)
        return sw < se ? Direction::E : Direction::W;
    return Direction::Invalid;
}

bool CanBuildOverCell(const BWModel& model, Vector2I cell) {
    return RailsModelUtils::GetBridgeMask(model.TerrainModel, model.RailsModel, cell).IsEmpty();
}

// Validity is tested first, so CanBuildOnSurface is not asked about a cell beyond the edge of the
// grid.
bool TakesApproach(const BWModel& model, Vector2I cell, Direction direction) {
    return IsCellValid(model.TerrainModel, cell) &&
           RailsPainter::CanBuildOnSurface(model, cell.X, cell.Y, RailsUtils::Straight(direction));
}

bool IsBuiltRamp(const BWModel& model, Vector2I cell) {
    return GameCaches::PlacedBridgeOrTunnelStartCellIndices.contains(GetCellIndex(model.TerrainModel, cell));
}

/// Sections are modelled running east.
float YawTowards(Direction direction) {
    constexpr std::array clockwise{Direction::E, Direction::S, Direction::W, Direction::N};
    // The place in the list counts quarter turns: E gives 0, S 90, W 180 and N 270.
    return 90.0f * static_cast<float>(std::ranges::find(clockwise, direction) - clockwise.begin());
}

/// What lifts a section from the ground at its footprint's centre to the level of the deck.
Vec3 GetOffset(const TerrainModel& terrain, int baseLevel, const Vec3& onGround) {
    // The offset can be negative. On a ramp from level 1 to 2 whose centre lies halfway, a bridge
    // section with base level 2 rises by half a level, and a tunnel section with base level 1
    // sinks by half a level.
    return Axis::Up *
           (static_cast<float>(baseLevel) * TerrainModel::LevelHeight - GetMeshHeight(terrain, onGround.x, onGround.z));
}

/// A section that covers its width in cells from `first` on, at the height of the deck.
Section PlaceSection(const TerrainModel& terrain, const LevelObjectTemplate& part, Vector2I first, Direction direction,
                     float yaw, int baseLevel) {
    const Vector2I last = first + direction.Delta() * (part.Parameters.Width - 1);
    // The anchor is the covered cell with the lowest coordinates, whichever way the span runs. A
    // section of width 3 that starts at (8,4) and heads west covers x from 8 down to 6 and is
    // anchored at (6,4).
    const Vector2I anchor(std::min(first.X, last.X), std::min(first.Y, last.Y));
    const float angle = LevelObjectModelUtils::NormalizeAngle(yaw, part.Parameters);

    const Vec3 onGround = LevelObjectModelUtils::GetPosition(terrain, part.Parameters, anchor, angle, {});
    const Vec3 position = onGround + GetOffset(terrain, baseLevel, onGround);

    SceneObject& preview = Pool::Instantiate(*part.Object);
    preview.SetPosition(position);
    preview.SetEuler({0, angle, 0});
    preview.SetLocalScale(1);
    // The position already includes the lift to the deck, which is why the action asks to keep its
    // altitude.
    return {preview, {.PrefabId = part.PrefabId, .Position = position, .Rotation = angle, .KeepAltitude = true}};
}

// Goes one above the highest link in the level, so links 3 and 7 lead to 8. Without linked objects
// the result is 1, which keeps clear of the 0 that unlinked objects carry.
int NextLinkId(const BWModel& model) {
    int highest = 0;
    for (const auto& [id, object] : model.LevelObjectsModel.Objects)
        highest = std::max(highest, object.LinkedObjectsId.V());
    return WrappingAdd(highest, 1);
}

}

// Steps counts moves, not cells. With Start (2,5), heading E and Steps 4, the ramps lie at x 2 and
// 6, three cells lie between them, and the approaches are at x 1 and 7.
struct BridgePainter::Span {
    Vector2I Start;
    Direction Heading;
    /// From the first ramp to the second.
    int Steps = 0;
    int BaseLevel = 0;

    /// -1 and Steps + 1 are the approach cells.
    Vector2I At(int step) const { return Start + Heading.Delta() * step; }
};

struct BridgePainter::Plan : Span {
    std::vector<Section> Sections;
};

// This definition has to come after Plan, because std::optional needs the complete type, whereas
// the header only declares the member.
std::optional<BridgePainter::Plan> BridgePainter::_plan;

BridgePainter& BridgePainter::Bridge() {
    static BridgePainter planner;
    return planner;
}

BridgePainter& BridgePainter::Tunnel() {
    static TunnelPainter planner;
    return planner;
}

// Unlike CancelBridge, this neither releases the previews to the pool nor calls Finish, so it
// needs no current model.
void BridgePainter::ForgetPlan() {
    _plan.reset();
}

// DetectBridge turns down cells listed in PlacedBridgeOrTunnelStartCellIndices, so that set has to
// be up to date before this runs.
void BridgePainter::FindSpanStarts(const BWModel& model) {
    GameCaches::RecalculateBridgeAndTunnelStartCells(
        model.TerrainModel, [&](Vector2I cell) { return Bridge().DetectBridge(model, cell); },
        [&](Vector2I cell) { return Tunnel().DetectBridge(model, cell); });
}

// A bridge deck meets the upper edge of its ramp and a tunnel the lower one: corners 1, 1, 2, 2
// give 2 here and 1 in TunnelPainter.
int BridgePainter::GetBaseLevel(const Vector4I& levels) const {
    return HighestCorner(levels);
}

int TunnelPainter::GetBaseLevel(const Vector4I& levels) const {
    return LowestCorner(levels);
}

/// Whether the cell is the ramp at which a span heading that way ends.
bool BridgePainter::IsLevelAccepted(Direction inDirection, const Vector4I& levels, std::optional<int> baseLevel) const {
    // A bridge heading E ends where the ground rises towards E, a tunnel heading E where it falls
    // towards E. Without a base level only the slope counts, which is how the first ramp is
    // judged.
    return Uphill(levels) == (ShouldGoLower() ? inDirection : inDirection.Negative()) &&
           (!baseLevel || GetBaseLevel(levels) == *baseLevel);
}

std::optional<BridgePainter::Span> BridgePainter::CreateBridge(const BWModel& model, Vector2I cell,
                                                               bool detectOnly) const {
    const TerrainModel& terrain = model.TerrainModel;
    const Vector4I ramp = GetSurfaceLevels(terrain, cell);
    // The first ramp is tested as the end of a span coming the other way, hence the reversed
    // direction. For a bridge, a cell that rises towards W yields heading E. A cell has one uphill
    // side at most, so the order of the directions doesn't matter.
    const auto heading = std::ranges::find_if(
        Direction::All4, [&](Direction dir) { return IsLevelAccepted(dir.Negative(), ramp, std::nullopt); });
    if (heading == Direction::All4.end())
        return std::nullopt;

    Span span{.Start = cell, .Heading = *heading, .Steps = 1, .BaseLevel = GetBaseLevel(ramp)};
    // Steps may reach MaxLength + 1, which is 11, because the far ramp itself isn't one of the 10
    // cells allowed between. On a break, Steps is left pointing at that ramp.
    for (; span.Steps <= MaxLength + 1 && IsCellValid(terrain, span.At(span.Steps)); ++span.Steps) {
        const Vector4I levels = GetSurfaceLevels(terrain, span.At(span.Steps));
        // The ramp test has to precede the clearance test, since a ramp touches the base level
        // with two corners and would fail to clear it.
        if (IsLevelAccepted(span.Heading, levels, span.BaseLevel))
            break;
        // The comparison is strict for every corner: under a bridge with base level 2, a cell with
        // even one corner at 2 ends the attempt.
        const bool clears =
            ShouldGoLower() ? HighestCorner(levels) < span.BaseLevel : LowestCorner(levels) > span.BaseLevel;
        if (!clears)
            return std::nullopt;
    }
    // Tells a loop that ran out from one that found its ramp: without a break, Steps is now either
    // 12 or points off the grid.
    if (span.Steps > MaxLength + 1 || !IsCellValid(terrain, span.At(span.Steps)))
        return std::nullopt;

    // The cells just outside both ramps must be able to carry straight track along the heading, or
    // nothing could lead onto the span.
    const bool fits =
        TakesApproach(model, span.At(-1), span.Heading) && TakesApproach(model, span.At(span.Steps + 1), span.Heading);
    if (!fits || IsBuiltRamp(model, cell) || IsBuiltRamp(model, span.At(span.Steps)))
        return std::nullopt;
    // Detection ends here, so a detected start may still fail in planning because of a flooded
    // approach as well as a deck overhead.
    if (detectOnly)
        return span;

    // No stroke steps into or out of a cell under water, so a span with its approach there would be paid for and could
    // never be joined.
    for (const Vector2I approach : {span.At(-1), span.At(span.Steps + 1)})
        if (const auto index = static_cast<std::size_t>(GetCellIndex(terrain, approach));
            index < GameCaches::Floooded.size() && GameCaches::Floooded[index])
            return std::nullopt;

    // A tunnel runs beneath the decks of bridges.
    for (int step = 0; !IsTunnel() && step <= span.Steps; ++step)
        if (!CanBuildOverCell(model, span.At(step)))
            return std::nullopt;
    return span;
}

bool BridgePainter::DetectBridge(const BWModel& model, Vector2I cell) const {
    return CreateBridge(model, cell, true).has_value();
}

bool BridgePainter::CanUse(const BridgeObject* bridgeObject) const {
    if (!bridgeObject || bridgeObject->IsTunnel != IsTunnel() || !bridgeObject->StartSection.Plain)
        return false;
    // A tunnel shows only its two start sections. A bridge needs a main section, and a fill
    // section too unless the main one is a single cell wide, as only wider ones can leave cells
    // over.
    const LevelObjectTemplate* main = bridgeObject->MainSection.Plain;
    return IsTunnel() || (main && (bridgeObject->FillSection.Plain || main->Parameters.Width == 1));
}

void BridgePainter::PlanBridge(const BWModel& model, const BridgeObject* bridgeObject, Vector2I cell) const {
    // The former plan goes first, even when no new one follows, because overwriting _plan would
    // lose the handles to its previews.
    CancelBridge();
    if (const std::optional<Span> span = CanUse(bridgeObject) ? CreateBridge(model, cell, false) : std::nullopt) {
        // PlaceSections reads the span from _plan and appends to it, so the plan has to be stored
        // before the call.
        _plan = Plan{*span};
        PlaceSections(model, *bridgeObject);
    }
    PlaneBridgeHandler.Raise(Game::Runtime().InterfaceRuntime.IsBuildingBridge);
}

/// Main sections as far as they fit and fill sections after them, between two ramps that face each other.
void BridgePainter::PlaceSections(const BWModel& model, const BridgeObject& bridgeObject) const {
    const auto place = [&](const BridgeObject::Section& kind, int step, float turn = 0) {
        _plan->Sections.push_back(PlaceSection(model.TerrainModel, *kind.For(Game::Elecrificated), _plan->At(step),
                                               _plan->Heading, YawTowards(_plan->Heading) + turn, _plan->BaseLevel));
    };

    // The first ramp's section is turned half round, so that the two ramp sections mirror each
    // other across the span.
    place(bridgeObject.StartSection, 0, 180);
    if (!IsTunnel()) {
        // A width below 1 would keep the loop from advancing.
        const int width = std::max(bridgeObject.MainSection.Plain->Parameters.Width, 1);
        int step = 1;
        // A main section may cover cells up to Steps - 1, just short of the far ramp. With Steps 8
        // and width 3, main sections start at 1 and 4, and a fill section takes the remaining cell
        // 7.
        for (; step + width <= _plan->Steps; step += width)
            place(bridgeObject.MainSection, step);
        for (; step < _plan->Steps; ++step)
            place(bridgeObject.FillSection, step);
    }
    place(bridgeObject.StartSection, _plan->Steps);
}

bool BridgePainter::CancelBridge() {
    if (!_plan)
        return false;
    for (Section& section : _plan->Sections)
        Pool::Release(section.Preview);
    // The plan is dropped before Finish runs, so anything that Finish sets off already finds no
    // plan.
    _plan.reset();
    RailsPainter::GetPainter(false).Finish(Game::Model());
    return true;
}

std::optional<std::array<int, 2>> BridgePainter::AcceptBridge() const {
    if (!_plan)
        return std::nullopt;

    // Whoever hears of the first action may already drop the plan.
    const Plan plan = *_plan;
    const BWModel& model = Game::Model();
    // The link is chosen once, before any section is sent, since each section added with it would
    // raise the highest link and split the span into separate groups.
    const int link = NextLinkId(model);
    for (Section section : plan.Sections) {
        section.Addition.LinkedObjectId = link;
        Game::ActionSender().SendAction(section.Addition);
    }
    SendTrack(model, plan);
    Game::ActionSender().SendAction(AddBridgeAction{.IsTunnel = IsTunnel()});
    // Does nothing if a listener has already cancelled the plan. The indices below come from the
    // copy and hold either way.
    CancelBridge();
    return std::array{GetCellIndex(model.TerrainModel, plan.Start),
                      GetCellIndex(model.TerrainModel, plan.At(plan.Steps))};
}

/// Leads the approach cells onto the span. Under a bridge only the track that crosses it at right angles survives.
void BridgePainter::SendTrack(const BWModel& model, const Span& span) const {
    // For a span heading E, straight is the east-west track and cross the north-south track, a
    // quarter turn from it.
    const DirectionMask straight = RailsUtils::Straight(span.Heading);
    const DirectionMask cross = straight.NextCCW4();
    SetRailsAction action{.InitiatedByUser = true};
    const auto set = [&](Vector2I cell, DirectionMask track) {
        action.Rails.push_back({cell.X, cell.Y, track, true, straight});
    };

    for (int step = 0; step <= span.Steps; ++step) {
        // A tunnel leaves the surface track alone and only empties the TunnelDirections entries of
        // its cells. Under a bridge heading E, a cell with N, S and E keeps N and S, while a curve
        // from S to E is removed whole. Cells without track are left out of the action.
        const DirectionMask track = RailsModelUtils::GetRails(model.TerrainModel, model.RailsModel, span.At(step));
        if (IsTunnel())
            UserStat::TunnelDirections[GetCellIndex(model.TerrainModel, span.At(step))] = {};
        else if (!track.IsEmpty())
            set(span.At(step), (track & cross) == cross ? cross : DirectionMask());
    }
    // Each approach is joined towards the span, so the far one uses the opposite direction.
    // MergedRails starts from the track already in the cell, and all changes travel in one action.
    for (const auto& [cell, inwards] :
         {std::pair(span.At(-1), span.Heading), std::pair(span.At(span.Steps + 1), span.Heading.Negative())})
        set(cell, RailsUtils::MergedRails(model.TerrainModel, model.RailsModel, cell, inwards));
    Game::ActionSender().SendAction(action);
}

std::vector<Vector2I> BridgePainter::Path() {
    std::vector<Vector2I> cells;
    // With Steps 4 this runs from -1 to 5 and gives seven cells. Testing _plan in the condition
    // keeps the list empty when there is no plan.
    for (int step = -1; _plan && step <= _plan->Steps + 1; ++step)
        cells.push_back(_plan->At(step));
    return cells;
}

// Counts both ramps and both approach cells, so it is Steps + 3 for a plan and 0 without one.
int BridgePainter::Length() {
    return static_cast<int>(Path().size());
}

}
