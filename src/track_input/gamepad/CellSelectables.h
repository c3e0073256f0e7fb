// The cells of the ground that the gamepad's highlight can rest on.
#pragma once

#include "platform/core/SceneObject.h"
#include "scene/ISelectableWithGamepad.h"
#include "utility/grid/Vector2I.h"

namespace Branwick {
class ObjectTemplate;
}

namespace Branwick::inline Client {

class CellSelectable : public ISelectableWithGamepad {
public:
    explicit CellSelectable(int cellIndex) : _cellIndex(cellIndex) {}

    int CellIndex() const { return _cellIndex; }
    bool Selected() const override { return static_cast<bool>(_marker); }
    Vec2 Position() const override;
    void OnGamepadAction(bool) override {}
    bool Active() const override { return true; }

protected:
    Vector2I Cell() const;
    Vec3 Center() const;
    void ShowMarker(bool shown, const ObjectTemplate& marker);

private:
    int _cellIndex;
    Handle<SceneObject> _marker;
};

/// Where a stroke can start.
class RailsSelectable final : public CellSelectable {
public:
    using CellSelectable::CellSelectable;

    void SetSelected(bool selected) override;
};

/// Where a stroke can go on: selecting it takes the stroke there.
class RailsPathSelectable final : public CellSelectable {
public:
    explicit RailsPathSelectable(Vector2I cell);

    void SetSelected(bool selected) override;
};

/// Something to demolish. It shows what clearing its cell costs.
class DestroyerSelectable final : public CellSelectable {
public:
    using CellSelectable::CellSelectable;

    void SetSelected(bool selected) override;
    void OnGamepadAction(bool alternative) override;
};

}
