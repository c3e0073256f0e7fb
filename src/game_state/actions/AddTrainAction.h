// Buys an engine for the depot. Its sender has tested the money and charged it first.
#pragma once

namespace Branwick::inline Shared {

struct AddTrainAction {};

}
