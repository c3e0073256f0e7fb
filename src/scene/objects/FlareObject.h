// A pool of coloured light on the land.
#pragma once

#include "platform/render/MeshRenderer.h"
#include "scene/templates/Templates.h"
#include "utility/scene/CachedComponentsBehaviour.h"

namespace Branwick::inline Client {

// Takes what it needs from the template when it is made. The glow is built from these values once,
// on waking, so changing them afterwards would not alter what is shown.
class FlareObject final : public CachedComponentsBehaviour {
public:
    explicit FlareObject(const FlareTemplate& source) : _color(source.Tint), _size(source.Size) {}

protected:
    void OnWake() override;

private:
    Color _color;
    float _size;
};

}
