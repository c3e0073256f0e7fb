/*
 * Holds one placed object and looks up its template's parameters on demand. The first successful
 * lookup is copied into the record and reused until SetPrefabId or Set drops it, since both can
 * change the template.
 */
#include "game_state/model/LevelObjectModel.h"

#include "game_state/ConfigurationHolder.h"

namespace Branwick::inline Shared {

LevelObjectModel::LevelObjectModel() = default;

LevelObjectModel::LevelObjectModel(const std::string& id, const std::string& prefabId, Vector2I cell, Vec3 offset,
                                   float rotation, float scale, int linkedObjectId,
                                   const std::optional<std::string>& metadata,
                                   const std::optional<std::string>& activeObjectArgs,
                                   const LevelObjectParameters& parameters) {
    Id.SetV(id);
    PrefabId.SetV(prefabId);
    Cell.SetV(cell);
    Offset.SetV(offset);
    Rotation.SetV(rotation);
    Scale.SetV(scale);
    LinkedObjectsId.SetV(linkedObjectId);
    Metadata.SetV(metadata);
    ActiveObjectArgs.SetV(activeObjectArgs);
    // These three start as copies of the template's values, while CustomSettings keeps its
    // default.
    IsPermanent.SetV(parameters.IsPermanent);
    DestroyFee.SetV(parameters.DestroyFee);
    DoNotBlockDeletion.SetV(parameters.DoNotBlockDeletion);
}

// Once the copy is filled, later calls return it without consulting the controller they are given.
const LevelObjectParameters* LevelObjectModel::GetParameters(const ConfigurationHolder& controller) const {
    if (!_parameters) {
        const LevelObjectParameters* found = controller.Configuration.FindLevelObject(PrefabId.V());
        if (!found)
            return nullptr;
        _parameters = *found;
    }
    return &*_parameters;
}

void LevelObjectModel::SetPrefabId(const std::string& prefabId) {
    PrefabId.SetV(prefabId);
    // Without this, GetParameters would go on returning the old template's values. Pointers it
    // handed out earlier end here.
    _parameters.reset();
}

void LevelObjectModel::Set(const LevelObjectModel& other) {
    Id.Set(other.Id);
    PrefabId.Set(other.PrefabId);
    Cell.Set(other.Cell);
    Offset.Set(other.Offset);
    Rotation.Set(other.Rotation);
    Scale.Set(other.Scale);
    LinkedObjectsId.Set(other.LinkedObjectsId);
    SpecialObjectId.Set(other.SpecialObjectId);
    SpecialObjectTriggered.Set(other.SpecialObjectTriggered);
    Metadata.Set(other.Metadata);
    ActiveObjectArgs.Set(other.ActiveObjectArgs);
    CustomSettings.Set(other.CustomSettings);
    IsPermanent.Set(other.IsPermanent);
    DestroyFee.Set(other.DestroyFee);
    DoNotBlockDeletion.Set(other.DoNotBlockDeletion);
    // Dropped even when the template stays the same, so a pointer from GetParameters must not be
    // kept across a merge.
    _parameters.reset();
}

}
