// Makes the slider on its object show how far the touch camera has zoomed in.
#pragma once

#include "platform/ui/controls/Slider.h"
#include "track_input/camera/MovableCamera.h"

namespace Branwick::inline Client {

class ZoomSlider final : public Component {
public:
    /// The slider is full when that share of the way down has been zoomed.
    ZoomSlider(MovableCamera& camera, float maxZoomValue) : _movableCamera(camera), _maxZoomValue(maxZoomValue) {}

    /// Raised by each zoom beyond that.
    Event<> ZoomEndEvent;

private:
    void OnEnable() override {
        _zoomed = _movableCamera->ZoomHandler.Subscribe([this](Vec3) { OnZoom(); });
    }
    void OnDisable() override { _zoomed.Reset(); }

    void OnZoom() {
        const float zoomed = 1 - _movableCamera->ZoomProgress();
        Object().Get<Slider>().SetValue(zoomed / _maxZoomValue);
        if (_maxZoomValue < zoomed)
            ZoomEndEvent.Raise();
    }

    Handle<MovableCamera> _movableCamera;
    float _maxZoomValue;
    Subscription _zoomed;
};

}
