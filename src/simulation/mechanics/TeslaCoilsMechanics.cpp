/*
 * Runs a recurring series of lightning strikes against track. UpdateModel watches level time,
 * gives the warning and starts the routine, which then spreads the charging, aiming, blasts and
 * rests over many frames. The coils and the lightning object found on reset are shared by the
 * update and the routine.
 */
#include "simulation/mechanics/TeslaCoilsMechanics.h"

#include "game_state/LevelHost.h"
#include "game_state/rules/TerrainModelUtils.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "simulation/BWController.h"
#include "simulation/Craters.h"

#include <algorithm>

namespace Branwick::inline Server {

namespace {

constexpr int CoilMark = 1;
constexpr int LightningMark = 2;
constexpr int StrikesPerSeries = 3;
// An offset of (2,2) gives 8 and is spared; (3,0) gives 9 and can be hit.
constexpr int SafeSquaredDistance = 8;  // cells this close to a train are spared

// Seconds of level time.
constexpr float WarningTime = 10;
// A series with three targets takes 5 + 3 * (1.25 + 1.75) = 14 seconds, or slightly more, as each
// wait ends on a frame.
constexpr float ChargeTime = 5;
constexpr float AimTime = 1.25f;
constexpr float RestTime = 1.75f;

// Lasts at least a frame, so that what follows never runs inside the controller's window.
class LevelSeconds final : public NextFrame {
public:
    LevelSeconds(const BWModel& model, float duration)
        : _general(model.GeneralModel), _end(_general.LevelTime() + duration) {}
    bool KeepWaiting() override { return NextFrame::KeepWaiting() || _general.LevelTime() < _end; }

private:
    // Held by reference, so the model has to outlive the wait.
    const GeneralModel& _general;
    float _end;
};

bool IsNearTrain(const BWModel& model, Vector2I cell) {
    return std::ranges::any_of(model.RailsModel.BlockedCells.Value(), [&](int index) {
        const Vector2I offset = TerrainModelUtils::GetCell(model.TerrainModel, index) - cell;
        return double(offset.X) * offset.X + double(offset.Y) * offset.Y <= SafeSquaredDistance;
    });
}

// Candidates are cells with track that are neither undeletable nor part of a bridge or tunnel, and
// not near a train. Gives nothing when there are none.
std::optional<Vector2I> ChooseTarget(const BWModel& model) {
    const RailsModel& rails = model.RailsModel;
    std::vector<Vector2I> candidates;
    for (int i = 0; i < rails.Rails.Count(); ++i) {
        if (rails.Rails[i].IsEmpty() || !(rails.Undeletable[i] | rails.Bridges[i] | rails.Tunnels[i]).IsEmpty())
            continue;
        if (const Vector2I cell = TerrainModelUtils::GetCell(model.TerrainModel, i); !IsNearTrain(model, cell))
            candidates.push_back(cell);
    }
    if (candidates.empty())
        return std::nullopt;
    return candidates[std::size_t(Random::Rules().Range(0, int(candidates.size())))];
}

// Makes a change outside the regular update. The inner block closes the window before the change
// is sent.
template <class Change>
void Publish(BWController& controller, Change change) {
    {
        const UpdateWindow window(controller.Model());
        change();
    }
    controller.SendModelChange();
}

}

void TeslaCoilsMechanics::Reset(BWModel& model) {
    auto marked = SpecialObjects::ByMark(model);
    const int interval = ParseInt(model.GeneralModel.SpecialMechanicParameters.V()).value_or(0);

    _coils = marked[CoilMark];
    // A missing or unreadable interval, one of 0 or less, or a level without a lightning object
    // leaves this null, which switches the mechanic off. Missing coils do not.
    _lightning = interval > 0 && marked.contains(LightningMark) ? marked[LightningMark].front() : nullptr;
    _interval = _nextTime = float(interval);
}

void TeslaCoilsMechanics::UpdateModel(BWModel& model, BWController& controller, float) {
    if (!_lightning)
        return;

    const float now = model.GeneralModel.LevelTime();
    if (_nextTime <= now) {
        // Moved on before the next check. With an interval of 60 the series start at 60 and 120,
        // and the warning comes at 50.
        _nextTime += _interval;
        StartRoutine(controller, Animation(model, controller));
    }
    if (now >= _nextTime - WarningTime && !_isTriggered) {
        _isTriggered = true;
        TeslaSoCloseHandler.Raise();
    }
}

// The parameters are references that stay in use across the waits, so the model, the controller
// and this mechanic must outlive the routine.
Routine TeslaCoilsMechanics::Animation(BWModel& model, BWController& controller) {
    SpecialObjects::SetTriggered(_coils, true);
    co_await LevelSeconds(model, ChargeTime);

    for (int strike = 0; strike < StrikesPerSeries; ++strike) {
        if (const std::optional<Vector2I> target = ChooseTarget(model)) {
            Publish(controller, [&] {
                // The cell is set before the trigger, so that the object is already at its target
                // when its effect is set off.
                _lightning->Cell.SetV(*target);
                _lightning->SpecialObjectTriggered.SetV(true);
            });
            co_await LevelSeconds(model, AimTime);

            Publish(controller, [&] { Craters::Blast(model, controller, _lightning->Cell.V()); });
            LevelHost::Current().PlayExplosionSound();
        }
        // Also waited when no target was found, so the next strike gets a fresh choice later on.
        co_await LevelSeconds(model, RestTime);
    }

    Publish(controller, [&] {
        SpecialObjects::SetTriggered(_coils, false);
        _lightning->Cell.SetV(Vector2I::Zero);
    });
}

}
