// One object placed on the terrain: a city, a station, a bridge piece, a tree.
#pragma once

#include "game_state/parameters/LevelObjectParameters.h"
#include "model_framework/Mirrorcast.h"
#include "platform/core/Math.h"
#include "utility/grid/Vector2I.h"

#include <optional>
#include <string>

namespace Branwick::inline Shared {

class ConfigurationHolder;

class LevelObjectModel : public ComplexModelProperty {
public:
    MODEL_RECORD(LevelObjectModel);

    ModelProperty<std::string> MODEL_FIELD(Id);
    ModelProperty<std::string> MODEL_FIELD(PrefabId);  // change it through SetPrefabId
    ModelProperty<Vector2I> MODEL_FIELD(Cell);         // south-west cell of the footprint before offset and scale
    ModelProperty<Vec3> MODEL_FIELD(Offset);           // y is the height above the terrain
    ModelProperty<float> MODEL_FIELD(Rotation);        // degrees
    ModelProperty<float> MODEL_FIELD(Scale);
    ModelProperty<int> MODEL_FIELD(LinkedObjectsId);  // shared by the objects of one group; 0 for none
    ModelProperty<int> MODEL_FIELD(SpecialObjectId);  // its number within the level's special mechanic
    ModelProperty<bool> MODEL_FIELD(SpecialObjectTriggered);
    ModelProperty<std::string> MODEL_FIELD(Metadata);  // see the template's MetaKey
    ModelProperty<std::string> MODEL_FIELD(ActiveObjectArgs);
    ModelProperty<bool> MODEL_FIELD(CustomSettings);  // the next three replace the template's values
    ModelProperty<bool> MODEL_FIELD(IsPermanent);
    ModelProperty<int> MODEL_FIELD(DestroyFee);
    ModelProperty<bool> MODEL_FIELD(DoNotBlockDeletion);

    LevelObjectModel();  // for the reader
    LevelObjectModel(const std::string& id, const std::string& prefabId, Vector2I cell, Vec3 offset, float rotation,
                     float scale, int linkedObjectId, const std::optional<std::string>& metadata,
                     const std::optional<std::string>& activeObjectArgs, const LevelObjectParameters& parameters);

    // The template's parameters, or null when the level does not know the template.
    // They are kept in this record: the pointer is good until the record goes or changes its template.
    const LevelObjectParameters* GetParameters(const ConfigurationHolder& controller) const;

    void SetPrefabId(const std::string& prefabId);
    void Set(const LevelObjectModel& other);

private:
    mutable std::optional<LevelObjectParameters> _parameters;
};

}
