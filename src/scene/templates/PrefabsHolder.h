// Keeps the registry for the life of the program. It lives in the scene "Prefabs", which is loaded when something
// first needs it.
#pragma once

#include <functional>
#include <memory>

#include "platform/core/Component.h"
#include "scene/templates/GamePrefabs.h"

namespace Branwick::inline Client {

class PrefabsHolder final : public Component {
public:
    /// Lets the floors above this one fill in their templates: markers, panels and the editor's tools.
    using Furnisher = std::function<void(GamePrefabs&)>;

    static constexpr const char* SceneName = "Prefabs";

    static void RegisterScene(Furnisher furnish = {});
    /// The content of that scene. Called outside a scene load, it makes the registry available at once.
    static GamePrefabs& Create(const Furnisher& furnish = {});

    static bool Instantinated();
    /// Throws std::logic_error before the registry is there.
    static GamePrefabs& Prefabs();
    /// Whether the registry is there; if it is not, sees to it that it is being loaded.
    static bool Check(Component& caller);

    explicit PrefabsHolder(std::unique_ptr<GamePrefabs> prefabs) : _prefabs(std::move(prefabs)) {}

private:
    void OnWake() override;

    std::unique_ptr<GamePrefabs> _prefabs;
};

}
