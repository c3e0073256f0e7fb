/*
 * Lays the track of one cell out of pooled pieces and a pooled arrow. Show just records the state;
 * the late update then compares it with what lies there, drops pieces whose rail is gone, refits
 * those that changed, creates the missing ones and sees to the arrow last. Templates are chosen by
 * shape from the kit and turned by the table of layouts, so twelve rails need four shapes.
 */
#include "scene/rails/RailsPair.h"

#include "game_state/GameCaches.h"
#include "game_state/rules/RailsUtils.h"
#include "scene/rails/ArrowObject.h"
#include "scene/rails/RailsObject.h"
#include "scene/rails/TrackMeshes.h"
#include "utility/scene/Pool.h"

#include <algorithm>

namespace Branwick::inline Client {
namespace {

struct Layout {
    TrackShape Shape;
    float Angle;
    /// The end at which the turned shape's way begins.
    Direction Start;
};

/// By rail index.
constexpr std::array<Layout, 12> Layouts = {{
    {TrackShape::TurnLeft, 270, Direction::N},   // N-SE
    {TrackShape::Straight, 90, Direction::S},    // N-S
    {TrackShape::TurnRight, 270, Direction::N},  // N-SW
    {TrackShape::TurnRight, 0, Direction::E},    // E-NW
    {TrackShape::Straight, 0, Direction::E},     // E-W
    {TrackShape::TurnLeft, 0, Direction::E},     // E-SW
    {TrackShape::TurnRight, 90, Direction::S},   // S-NE
    {TrackShape::TurnLeft, 90, Direction::S},    // S-NW
    {TrackShape::TurnLeft, 180, Direction::W},   // W-NE
    {TrackShape::TurnRight, 180, Direction::W},  // W-SE
    {TrackShape::Diagonal, 90, Direction::SE},   // SE-NW
    {TrackShape::Diagonal, 0, Direction::NE},    // SW-NE
}};

bool IsWithin(DirectionMask part, DirectionMask whole) {
    return part.Without(whole).IsEmpty();
}

}  // namespace

void RailsPair::Show(const State& state) {
    // Gathered with |= so that a second call in the same frame, with an equal state, does not
    // cancel the first.
    _isDirty |= state != _state;
    _state = state;
}

void RailsPair::OnDisable() {
    for (Handle<RailsObject>& piece : std::exchange(_pieces, {}))
        Pool::Release(piece);
    Pool::Release(_arrow);
    // With an empty state, the next Show counts as a change even for the same track, when the pair
    // comes back from the pool.
    _state = {};
}

void RailsPair::OnLateUpdate() {
    if (!std::exchange(_isDirty, false))
        return;
    const DirectionMask kept = RefreshPieces();
    const auto [railsA, railsB] = RailsUtils::SplitMask(_state.Mask());
    // An empty half counts as within any mask, so it creates no piece.
    for (const DirectionMask rail : {railsA, railsB})
        if (!IsWithin(rail, kept))
            CreateRails(rail, UsesAlternativeLook());
    RefreshArrow(railsA & railsB);
}

DirectionMask RailsPair::RefreshPieces() {
    DirectionMask kept;
    for (Handle<RailsObject>& piece : _pieces) {
        if (!IsWithin(piece->Mask, _state.Mask())) {
            Pool::Release(piece);
            continue;
        }
        kept = kept | piece->Mask;
        // BuildTime is not compared, so a new time alone leaves a piece as it lies.
        if (piece->Building != IsWithin(piece->Mask, _state.BuildingMask) ||
            piece->SurfacePoints != _state.SurfaceLevels || piece->Taken != IsTaken(piece->Mask))
            Fit(*piece);
    }
    // Released handles read as empty and are swept out here, as erasing inside the loop would
    // break the iteration.
    std::erase_if(_pieces, [](const Handle<RailsObject>& piece) { return !piece; });
    return kept;
}

void RailsPair::RefreshArrow(DirectionMask shared) {
    const bool wanted = !shared.IsEmpty() && _state.BuildingMask.IsEmpty() && RailsUtils::IsValidRail(_state.ArrowMask);
    // The template and the angle depend on the rail and the shared end, so an arrow is replaced
    // when either changes. New levels or blocking just refill it.
    if (!wanted || (_arrow && (_arrow->Mask != _state.ArrowMask || _arrowShared != shared)))
        Pool::Release(_arrow);
    if (!wanted || (_arrow && _arrow->Blocked == _state.Blocked && _arrow->SurfacePoints == _state.SurfaceLevels))
        return;

    // The arrow leads away from the end that both rails share, out along the rail that the switch is set to.
    if (!_arrow) {
        // The rail N-S is laid from S: with S shared the arrow points along the way, to N, and
        // with N shared the reversed template points to S.
        const bool sharedAtStart = shared == DirectionMask(Layouts[RailsUtils::GetRailIndex(_state.ArrowMask)].Start);
        _arrow = CreateChild(sharedAtStart ? _kit->Arrows : _kit->BackArrows, _state.ArrowMask).Get<ArrowObject>();
        _arrowShared = shared;
    }
    _arrow->Mask = _state.ArrowMask;
    _arrow->SurfacePoints = _state.SurfaceLevels;
    _arrow->Blocked = _state.Blocked;
    _arrow->Cell = _state.Cell;
    _arrow->RebuildMesh();
}

std::optional<bool> RailsPair::IsTaken(DirectionMask rail) const {
    const auto [railsA, railsB] = RailsUtils::SplitMask(_state.Mask());
    // Rails that merely cross share no end, and a cell with a preview shows no choice yet, so
    // neither branch is marked.
    if ((railsA & railsB).IsEmpty() || !_state.BuildingMask.IsEmpty() || !RailsUtils::IsValidRail(_state.ArrowMask))
        return std::nullopt;
    return rail == _state.ArrowMask;
}

// Where trains show no smoke there is something overhead, and so no room for masts either.
bool RailsPair::UsesAlternativeLook() const {
    const auto index = static_cast<std::size_t>(_state.Index);
    if (index < GameCaches::NonSmokeCells.size() && GameCaches::NonSmokeCells[index])
        return false;
    // The choice rests on the place and not on chance, so track that is laid again looks the same.
    // In row 1, index 21 gives 22, a multiple of 11, and takes the alternative; index 22 gives 23
    // and does not.
    const int scatter = _state.Index + _state.Cell.Y % 3;
    return std::ranges::any_of(std::array{17, 7, 11, 3}, [&](int divisor) { return scatter % divisor == 0; });
}

void RailsPair::CreateRails(DirectionMask mask, bool alt) {
    auto& piece = CreateChild(alt ? _kit->AltRails : _kit->Rails, mask).Get<RailsObject>();
    piece.Mask = mask;
    piece.InvertAnimation = RailsUtils::AnimationDirections[RailsUtils::GetRailIndex(mask)] != _state.BuildingDirection;
    Fit(piece);
    _pieces.emplace_back(piece);
}

void RailsPair::Fit(RailsObject& piece) const {
    piece.Building = IsWithin(piece.Mask, _state.BuildingMask);
    piece.Taken = IsTaken(piece.Mask);
    piece.SurfacePoints = _state.SurfaceLevels;
    piece.BuildTime = _state.BuildTime;
    piece.RebuildMesh();
}

SceneObject& RailsPair::CreateChild(const RailsKit::Set& set, DirectionMask mask) {
    const Layout& layout = Layouts[RailsUtils::GetRailIndex(mask)];
    SceneObject& child = Pool::Instantiate(*set[static_cast<std::size_t>(layout.Shape)]);
    child.SetParent(&Object());
    child.SetLocalPosition(Vec3(0));
    child.SetLocalEuler({TrackMeshes::UprightPitch, layout.Angle, 0});
    return child;
}

}  // namespace Branwick::inline Client
