// The root of a tree of widgets: over the whole screen, or standing in the world.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/SceneObject.h"

namespace Branwick {

class Camera;
class FlatBatch;
class Widget;

class Canvas final : public Component {
public:
    /// Screens are laid out for a canvas of this height, and of at least this width.
    static constexpr Vec2 ReferenceSize{960, 720};

    /// A canvas in the world has the size of its object's widget and faces -z; one unit is its object's scale.
    bool InWorld = false;
    /// In the world: whether models in front of it hide it.
    bool DepthTested = true;
    /// In the world: the camera through which the pointer reaches it. While unset, or once gone, the main one.
    Handle<Camera> EventCamera;
    /// Higher ones are drawn later, and get the pointer first.
    int Order = 0;

    /// On the screen: pixels per unit. Unless it is set, the reference size just fits, times the zoom.
    std::optional<float> ScaleFactor;
    /// Pixels per unit at which the reference size just fits the screen.
    static float ReferenceFit();
    float Zoom = 1;
    float PixelsPerUnit() const;

    /// The live ones, in the order they are drawn.
    static std::vector<Canvas*> All();
    /// Rises whenever a canvas is arranged.
    static std::uint64_t Pass();

    Widget& Root() const;
    void Arrange();
    /// Appends the widgets that catch the pointer there, the topmost first.
    void Hit(const Vec2& screenPoint, std::vector<Widget*>& hits) const;

    /// For a screen canvas the world is the screen.
    Vec2 ToScreen(const Vec3& world) const;
    std::optional<Vec3> FromScreen(const Vec2& screenPoint) const;

    void Draw(FlatBatch& batch, const Camera* camera) const;

protected:
    void OnEnable() override;
    const Camera* PointerCamera() const;
    void OnDisable() override;
};

}
