// Sets the reward between a pair of colours.
#pragma once

namespace Branwick::inline Shared {

struct SetRewardCoefficientAction {
    int Mask = 0;         // the bits of a pair of colours
    int Coefficient = 0;  // in tenths
};

}
