#pragma once

#include "platform/core/Event.h"
#include "platform/render/Camera.h"
#include "utility/scene/CachedComponentsBehaviour.h"

namespace Branwick::inline Client {

/// Switches the image effects of its object's camera as the settings say, whenever they change.
class CameraSettings final : public CachedComponentsBehaviour {
public:
    void Setup();

protected:
    void OnEnable() override;
    void OnDisable() override { _settingsChanged.Reset(); }

private:
    CacheComponent<Camera> _camera{*this};
    Subscription _settingsChanged;
};

}  // namespace Branwick::inline Client
