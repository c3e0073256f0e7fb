// Turns the grid that is highlighted for a tool into places for the gamepad's highlight, in place of the former ones.
#pragma once

namespace Branwick::inline Client {

namespace GamepadTargets {

void OfferStartPoints();
/// Every cell with something to demolish; a bridge or tunnel also at its two ends.
void OfferDemolitions();

}
}
