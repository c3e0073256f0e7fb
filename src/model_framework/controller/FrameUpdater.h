// The scene component through which the frame drives a controller.
#pragma once

#include "platform/core/Component.h"

#include <functional>

namespace Branwick::inline Mirrorcast {

class FrameUpdater : public Component {
public:
    std::function<void()> StartAction;
    std::function<void()> UpdateAction;

protected:
    void OnStart() override { StartAction(); }
    void OnUpdate() override { UpdateAction(); }
};

}  // namespace Branwick::inline Mirrorcast
