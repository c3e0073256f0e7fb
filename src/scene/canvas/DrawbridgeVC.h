// Shows whether a drawbridge is open to trains, and how long it will stay as it is.
#pragma once

#include "platform/core/Numbers.h"
#include "platform/ui/Image.h"
#include "scene/canvas/GameCanvasVC.h"
#include "scene/level/Game.h"

namespace Branwick::inline Client {

class DrawbridgeVC final : public Component {
public:
    struct Parts {
        Handle<SceneObject> OpenImage, ClosedImage;
        Handle<Panel> ProgressBar;
    };

    explicit DrawbridgeVC(Parts parts) : _parts(std::move(parts)) {}

    void SetState(bool open, float progress) {
        _parts.OpenImage->SetActive(open);
        _parts.ClosedImage->SetActive(!open);
        _parts.ProgressBar->FillAmount = RoundHalfToEven(progress * ProgressSteps) / ProgressSteps;
    }

protected:
    void OnEnable() override { Object().SetParent(Game::GameCanvasVC().ProductionsLayer.Get()); }

private:
    static constexpr float ProgressSteps = 24;

    Parts _parts;
};

}
