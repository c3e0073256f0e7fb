// The models that adorn the menus. They are only looked at: they have no colliders, sounds or part in a level.
#pragma once

#include <functional>
#include <string>

#include "platform/core/SceneObject.h"

namespace Branwick::inline Menu {

/// Calls `furnish` as soon as the registry, which has the models, is there.
class Scenery final : public Component {
public:
    explicit Scenery(std::function<void()> furnish) : _furnish(std::move(furnish)) {}

    /// `model` is a level object's id, or else whatever a recipe's "use" line takes.
    static SceneObject& Place(SceneObject& parent, const std::string& model, const Vec3& position = {}, float yaw = 0,
                              float scale = 1, bool smokes = false);
    /// The box round a model as it stands, unturned.
    static Bounds BoundsOf(const std::string& model);

private:
    void OnUpdate() override;

    std::function<void()> _furnish;
};

}
