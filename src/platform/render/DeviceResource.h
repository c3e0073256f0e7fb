#pragma once

#include <memory>

namespace Branwick {

/// What the graphics device keeps for a texture, a batch or a view. Its owner frees it without knowing what it is.
class DeviceResource {
public:
    virtual ~DeviceResource() = default;
};

using DeviceSlot = std::unique_ptr<DeviceResource>;

}  // namespace Branwick
