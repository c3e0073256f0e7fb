// A bank of mist that fills its object's footprint and swirls slowly.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "utility/grid/Vector2I.h"

namespace Branwick::inline Client {

class MistObject final : public Component {
public:
    MistObject(Vector2I size, Color color) : _size(size), _color(color) {}

protected:
    void OnWake() override;
    void OnUpdate() override;

private:
    Vector2I _size;
    Color _color;
    std::vector<SceneObject*> _layers;
};

}
