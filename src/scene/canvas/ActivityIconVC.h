// Stands over a level object that is about to act, and blinks for the last ten seconds.
#pragma once

#include "platform/core/Event.h"
#include "platform/ui/Image.h"

namespace Branwick::inline Client {

class ActivityIconVC final : public Component {
public:
    /// The blinking has begun.
    static inline Event<> ActivitySoCloseHandler;

    explicit ActivityIconVC(Image& image) : _image(image) {}

    /// The time is level time. The icon returns to the pool when the routine ends.
    Routine Activate(float time, Sprite sprite, Handle<SceneObject> levelObject);

protected:
    void OnUpdate() override;
    void OnDisable() override { _active = false; }

private:
    Routine Fade(float from, float to);

    Handle<Image> _image;
    Handle<SceneObject> _target;
    bool _active = false;
};

}
