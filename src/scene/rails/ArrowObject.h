#pragma once

#include "platform/core/Event.h"
#include "scene/ISelectableWithGamepad.h"
#include "scene/rails/TerrainAlignedMesh.h"

namespace Branwick::inline Client {

/// Lies on the rail that a switch is set to. With the gamepad, choosing it throws the switch.
class ArrowObject final : public CachedComponentsBehaviour, public ISelectableWithGamepad {
public:
    static constexpr Vector2I NoCell{-1, -1};
    /// The switch last thrown with the gamepad: its next arrow takes over the highlight.
    static inline Vector2I LastChangedCell = NoCell;

    /// For the gamepad's list of junctions. An arrow may be offered more than once before it is withdrawn.
    static inline Event<ArrowObject&> Offered;
    static inline Event<ArrowObject&> Withdrawn;

    explicit ArrowObject(SceneObject& gamepadSelection) : _gamepadSelection(gamepadSelection) {}

    void RebuildMesh();

    bool Selected() const override { return _gamepadSelection->IsActiveSelf(); }
    void SetSelected(bool selected) override { _gamepadSelection->SetActive(selected); }
    Vec2 Position() const override;
    void OnGamepadAction(bool alternative) override;
    bool Active() const override { return !Blocked; }

    DirectionMask Mask;
    /// A train stands on the switch.
    bool Blocked = false;
    Vector4I SurfacePoints;
    Vector2I Cell;

    /// Far off, an arrow grows to about this many pixels across a cell, as far as the switches near it leave room.
    static constexpr float LeastCellPixels = 34;
    static constexpr float LargestScale = 2.4f;

protected:
    void OnDisable() override { Withdrawn.Raise(*this); }
    void OnLateUpdate() override;

private:
    /// How much larger the camera's distance asks the arrow to be.
    float WantedScale() const;
    /// How much larger it may grow before it reaches the arrow of a switch near it.
    float Room() const;

    CacheComponent<TerrainAlignedMesh> _alignedMesh{*this};
    Handle<SceneObject> _gamepadSelection;
};

}  // namespace Branwick::inline Client
