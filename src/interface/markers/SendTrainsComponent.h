// Presses the dispatch button of every production that makes one of its resources.
#pragma once

#include <algorithm>
#include <vector>

#include "interface/markers/ProductionVC.h"

namespace Branwick::inline UI {

class SendTrainsComponent final : public Component {
public:
    explicit SendTrainsComponent(std::vector<ResourceType> productions) : _productions(std::move(productions)) {}

    void SendTrains() const {
        for (ProductionVC* marker : ProductionVC::All())
            if (std::ranges::count(_productions, marker->ResourceType()) > 0)
                marker->OnDispatchButtonClick();
    }

private:
    std::vector<ResourceType> _productions;
};

}
