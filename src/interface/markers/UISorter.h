// Soon after the level's start, lifts the production markers above the other markers of its layer.
#pragma once

#include "interface/markers/ProductionVC.h"

namespace Branwick::inline UI {

class UISorter final : public Component {
    static constexpr float Delay = 2;

    void OnStart() override { StartRoutine(Sort()); }

    Routine Sort() {
        co_await RealSeconds(Delay);
        for (ProductionVC* marker : Object().FindAllInChildren<ProductionVC>())
            marker->Object().MoveToLastSibling();
    }
};

}
