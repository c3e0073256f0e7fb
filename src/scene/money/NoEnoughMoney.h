// Shows the not-enough-money text at the pointer, once for each time IsPop is set.
#pragma once

#include <utility>

#include "platform/core/Component.h"
#include "scene/money/MoneyUtils.h"

namespace Branwick::inline Client {

class NoEnoughMoney final : public Component {
public:
    bool IsPop = false;

private:
    void OnUpdate() override {
        if (std::exchange(IsPop, false))
            MoneyUtils::NotEnoughMoneyAtPointer();
    }
};

}
