// The reward that a marker promises for a train.
#pragma once

#include <algorithm>
#include <limits>

#include "game_state/model/ColorTrainsModel.h"

namespace Branwick::inline UI {

/// The coefficient is in tenths. The numbers come from level files, so the product is kept within an int.
inline int TrainReward(int vagons, int perVagon, int coefficient = ColorTrainsModel::PlainRewardCoefficient) {
    using Limits = std::numeric_limits<int>;
    const double reward = double(vagons) * perVagon * coefficient / ColorTrainsModel::PlainRewardCoefficient;
    return int(std::clamp<double>(reward, Limits::min(), Limits::max()));
}

}
