// A line of the interface: a panel that is stretched and turned between two points of its parent.
#pragma once

#include "platform/ui/Graphic.h"
#include "utility/scene/CachedComponentsBehaviour.h"

namespace Branwick::inline Menu {

class UILine final : public CachedComponentsBehaviour {
public:
    Graphic& Image() const { return *_image; }

    /// From its anchor, which is expected at the parent's pivot.
    Vec3 PointA, PointB;
    float Width = 2;

private:
    void OnLateUpdate() override {
        const Vec3 span = PointB - PointA;
        _rectTransform->Width = glm::length(span);
        _rectTransform->Height = Width;
        _rectTransform->Pivot = {0, 0.5f};
        _rectTransform->Position = Vec2(PointA);
        _rectTransform->Depth = PointA.z;
        Object().SetRotation(AroundAxis(Axis::Forward, glm::degrees(std::atan2(span.y, span.x))));
    }

    CacheComponent<Widget> _rectTransform{*this};
    CacheComponent<Graphic> _image{*this};
};

}
