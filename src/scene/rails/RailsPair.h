#pragma once

#include "platform/core/ObjectTemplate.h"
#include "utility/grid/DirectionMask.h"
#include "utility/grid/Vector4I.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace Branwick::inline Client {
class ArrowObject;
class RailsObject;

/// The templates of one style of track, each set by `TrackShape`.
struct RailsKit {
    using Set = std::array<std::shared_ptr<ObjectTemplate>, 4>;

    Set Rails;
    /// With something beside the line, such as a mast.
    Set AltRails;
    /// Pointing along the way in which the shape is laid, and against it.
    Set Arrows;
    Set BackArrows;
};

/// The track of one cell: up to two rails, and the arrow of a switch. It catches up with its state once a frame.
class RailsPair final : public Component {
public:
    struct State {
        Vector2I Cell;
        int Index = 0;
        DirectionMask RailsMask;
        /// The rails being previewed, and the way the stroke left the cell.
        DirectionMask BuildingMask;
        Direction BuildingDirection;
        float BuildTime = 0;
        Vector4I SurfaceLevels;
        /// The rail that the switch is set to.
        DirectionMask ArrowMask;
        bool Blocked = false;

        DirectionMask Mask() const { return RailsMask | BuildingMask; }
        bool operator==(const State&) const = default;
    };

    explicit RailsPair(std::shared_ptr<const RailsKit> kit) : _kit(std::move(kit)) {}

    const State& Shown() const { return _state; }
    void Show(const State& state);
    const std::vector<Handle<RailsObject>>& Pieces() const { return _pieces; }
    const Handle<ArrowObject>& Arrow() const { return _arrow; }

protected:
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    /// Returns the rails of those that stay.
    DirectionMask RefreshPieces();
    /// `shared` is the end that a switch's two rails share, and empty elsewhere.
    void RefreshArrow(DirectionMask shared);
    /// Of a rail of this cell: whether trains take it, when the cell is a switch.
    std::optional<bool> IsTaken(DirectionMask rail) const;
    bool UsesAlternativeLook() const;
    void CreateRails(DirectionMask mask, bool alt);
    void Fit(RailsObject& piece) const;
    SceneObject& CreateChild(const RailsKit::Set& set, DirectionMask mask);

    std::shared_ptr<const RailsKit> _kit;
    State _state;
    bool _isDirty = false;
    std::vector<Handle<RailsObject>> _pieces;
    Handle<ArrowObject> _arrow;
    /// The end that both rails shared when the arrow was made, which decides the way it points.
    DirectionMask _arrowShared;
};

}  // namespace Branwick::inline Client
