// The curves of the rails under one train's vehicles, copied out of those kept for every rail piece. A train stands on
// the same few pieces pass after pass; finding their curves here, in a few lines of memory that belong to the train,
// saves a jump into a table spread over megabytes for every piece it covers.
#pragma once

#include "simulation/Fwd.h"
#include "utility/grid/DirectionMask.h"
#include "utility/splines/BSpline3.h"

#include <array>
#include <cstdint>

namespace Branwick::inline Server {

class TrainCurves {
public:
    // Those of a train. The reference holds until they are all forgotten.
    static TrainCurves& Of(int trainId);

    // Those of every train: at the start of a level, and when many trains have come and gone.
    static void ForgetAll();
    static std::size_t Count();

    // Just what RailsModelUtils::GetSingleRailsCurve gives.
    BSpline3 Get(const BWModel& model, Vector2I cell, Direction inDirection, DirectionMask mask, bool onBridge,
                 bool inTunnel);

private:
    static constexpr std::size_t Size = 16;
    static constexpr std::uint64_t NoKey = ~std::uint64_t(0);

    std::uint64_t _generation = 0;
    std::uint32_t _uses = 0;
    std::array<std::uint64_t, Size> _keys = Empty();
    std::array<std::uint32_t, Size> _lastUses{};
    std::array<BSpline3, Size> _curves;

    static constexpr std::array<std::uint64_t, Size> Empty() {
        std::array<std::uint64_t, Size> keys;
        keys.fill(NoKey);
        return keys;
    }
};

}
