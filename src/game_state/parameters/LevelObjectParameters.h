// What every object template says about its objects: footprint, permanence and kind. Read-only during a level.
#pragma once

#include "utility/text/EnumNames.h"

#include <string>
#include <string_view>

namespace Branwick::inline Shared {

class LevelObjectModel;

BRANWICK_ENUM(LevelObjectType, Other, Tree, Animal, ConstructionEquipment)

// What a placed object's Metadata holds.
BRANWICK_ENUM(MetaKey, None, WaterColor)

struct LevelObjectParameters {
    int Width = 0;                 // cells along x at rotation 0
    int Height = 0;                // cells along y at rotation 0
    float PlacementTolerance = 0;  // fraction of the footprint by which the object may leave the grid
    bool FreeRotation = false;     // any angle is allowed, and the footprint does not turn
    bool IsPermanent = false;      // the player may not destroy it
    bool DoNotBlockDeletion = false;
    bool IsImmutable = false;
    int DestroyFee = 0;
    bool IsBridge = false;
    bool IsTunnel = false;
    bool RailsRestrictedUderSurface = false;  // water-like: it floods the cells below its surface
    LevelObjectType Type = LevelObjectType::Other;
    bool Internal = false;  // hidden from the editor's palette
    bool NonScaleable = false;
    Shared::MetaKey MetaKey = Shared::MetaKey::None;

    // The "|"-joined text kept in the ".data" file of a user-made object. It leaves out MetaKey.
    // Parse throws std::invalid_argument for a text that is too short or holds a bad value.
    static LevelObjectParameters Parse(std::string_view data);
    std::string ToString() const;

    // The placed object's own value when it has custom settings, else the template's.
    bool IsPermanentChecked(const LevelObjectModel& model) const;
    bool DoNotBlockDeletionChecked(const LevelObjectModel& model) const;
    int DestroyFeeChecked(const LevelObjectModel& model) const;

    friend bool operator==(const LevelObjectParameters&, const LevelObjectParameters&) = default;
};

}
