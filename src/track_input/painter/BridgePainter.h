// Plans a bridge from a ramp at a valley's rim to the one across, previews it with pooled sections, and on acceptance
// sends what builds it. A tunnel is the same upside down. The two planners share one plan.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game_state/Fwd.h"
#include "platform/core/Event.h"
#include "utility/grid/Direction.h"
#include "utility/grid/Vector4I.h"

namespace Branwick::inline Client {

struct BridgeObject;

class BridgePainter {
public:
    /// The most cells between the two ramps.
    static constexpr int MaxLength = 10;

    static BridgePainter& Bridge();
    static BridgePainter& Tunnel();
    /// Drops the plan without touching the level it belonged to.
    static void ForgetPlan();
    /// Lists the cells where a span of either kind can start in GameCaches.
    static void FindSpanStarts(const BWModel& model);

    /// Raised after every attempt at a plan, with whether bridge mode is on.
    static inline Event<bool> PlaneBridgeHandler;

    virtual ~BridgePainter() = default;

    /// Ignores other bridges in the way, so planning may still fail there.
    bool DetectBridge(const BWModel& model, Vector2I cell) const;
    /// There is no plan afterwards when no span starts at the cell, or the template cannot make this kind of span.
    void PlanBridge(const BWModel& model, const BridgeObject* bridgeObject, Vector2I cell) const;
    /// Whether there was a plan.
    static bool CancelBridge();
    /// Returns the cell indices of the two ramps.
    std::optional<std::array<int, 2>> AcceptBridge() const;

    /// From the approach cell before the first ramp to the one after the last; empty without a plan.
    static std::vector<Vector2I> Path();
    static int Length();

protected:
    /// The height of the deck at a ramp with these corners.
    virtual int GetBaseLevel(const Vector4I& levels) const;
    /// Whether the ground between the ramps lies below the deck.
    virtual bool ShouldGoLower() const { return true; }
    virtual bool IsTunnel() const { return false; }

private:
    struct Span;
    struct Plan;

    bool IsLevelAccepted(Direction inDirection, const Vector4I& levels, std::optional<int> baseLevel) const;
    /// The span that starts at the cell. Detection does not look for other bridges in the way.
    std::optional<Span> CreateBridge(const BWModel& model, Vector2I cell, bool detectOnly) const;
    bool CanUse(const BridgeObject* bridgeObject) const;
    void PlaceSections(const BWModel& model, const BridgeObject& bridgeObject) const;
    void SendTrack(const BWModel& model, const Span& span) const;

    static std::optional<Plan> _plan;
};

class TunnelPainter final : public BridgePainter {
protected:
    int GetBaseLevel(const Vector4I& levels) const override;
    bool ShouldGoLower() const override { return false; }
    bool IsTunnel() const override { return true; }
};

}
