// The four handles on the selected object. It knows nothing of the model: each step of a drag reports a whole
// transform, relative to the one stored when the drag began.
#pragma once

#include "platform/core/Event.h"
#include "platform/core/SceneObject.h"

namespace Branwick::inline LevelEditor {

class GizmoObject final : public Component {
public:
    /// Made on first use.
    static GizmoObject& Instance();
    static bool IsAlive();
    /// The template's builder.
    static void Build(SceneObject& object);

    /// Position, yaw and scale, and whether the height above the ground is meant to change.
    Event<const Vec3&, float, const Vec3&, bool> TransfornmChanged;

    SceneObject* Selection() const { return _selection.Get(); }
    void SetSelection(SceneObject* selection);

    void StoreTransform();
    const Vec3& StoredPosition() const { return _storedPosition; }
    float StoredRotation() const { return _storedRotation; }
    const Vec3& StoredScale() const { return _storedScale; }

    void Translate(const Vec3& position, bool altitude) {
        TransfornmChanged.Raise(position, _storedRotation, _storedScale, altitude);
    }
    void Rotate(float rotation) { TransfornmChanged.Raise(_storedPosition, rotation, _storedScale, false); }
    void Scale(const Vec3& scale) { TransfornmChanged.Raise(_storedPosition, _storedRotation, scale, false); }

protected:
    void OnWake() override { SetSelection(nullptr); }
    void OnLateUpdate() override;

private:
    Handle<SceneObject> _selection;
    Vec3 _storedPosition, _storedScale;
    float _storedRotation = 0;
};

}
