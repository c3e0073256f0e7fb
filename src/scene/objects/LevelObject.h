// The root component of everything that is placed on the terrain: a tree, a bridge section, a factory, a lake.
#pragma once

#include <array>
#include <string_view>

#include "game_state/Fwd.h"
#include "game_state/parameters/LevelObjectParameters.h"
#include "platform/core/SceneObject.h"
#include "platform/render/casts/BoxCollider.h"
#include "scene/Layers.h"
#include "scene/objects/IdentifiedBehaviour.h"
#include "utility/grid/Vector2I.h"

namespace Branwick::inline Client {

class LevelObject final : public IdentifiedBehaviour {
public:
    // clang-format off
    /// In the order of the editor's palette.
    static constexpr std::array<std::string_view, 40> Groups = {
        "DLC_Cities", "DLC_Depot", "DLCR_Lvl1", "DLCR_Lvl2", "DLCR_Lvl3", "DLCR_Lvl4", "DLCR_Lvl5", "DLCR_Lvl6",
        "DLCR_Lvl7", "DLCR_Lvl8", "Productions", "Stations", "Cities", "Air", "Animals", "Architecture", "Bridges",
        "Christmas", "Desert", "Farmland", "Flares", "Forest", "Halloween", "Ice", "Industrial", "Letters", "Park",
        "Resources", "Rocks", "Space", "Tourism", "Tribal", "Urban", "Vehicles", "Winter", "Waste", "Water",
        "Activable", "Legacy", "Ungroupped"};
    // clang-format on
    static constexpr int Layer = Layers::LevelObjects;
    static constexpr Branwick::LayerMask LayerMask = MaskOf(Layer);

    LevelObject(std::string id, const LevelObjectParameters& parameters, std::string group)
        : IdentifiedBehaviour(std::move(id)), _parameters(parameters), _group(std::move(group)) {}

    const LevelObjectParameters& Parameters() const { return _parameters; }
    void SetParameters(const LevelObjectParameters& parameters) { _parameters = parameters; }
    const std::string& Group() const { return _group; }
    void SetGroup(std::string group) { _group = std::move(group); }
    /// What receives the clicks. There is one once this has woken.
    Branwick::Collider& Collider() const { return *_collider; }

    static Vec3 GetPosition(const TerrainModel& terrain, const LevelObjectParameters& parameters, Vector2I cell,
                            float angle, Vec3 offset);
    static void Place(SceneObject& transform, const LevelObjectParameters& parameters, const TerrainModel& terrain,
                      Vector2I cell, float angle, Vec3 offset, float scale);

    /// Fits the box to the first model at or below the object. The box is laid out for a model with z up, as imported
    /// ones are; the game's own templates bring their box with them.
    static bool AdjustCollider(BoxCollider& box, const SceneObject& object);

protected:
    void OnWake() override;

private:
    LevelObjectParameters _parameters;
    std::string _group;
    Handle<Branwick::Collider> _collider;
};

}
