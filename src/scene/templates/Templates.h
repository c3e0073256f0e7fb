// What the files under assets/templates say about level objects, engines, wagons and bridges. These are plain records
// that need no window; `Object` is what the pool makes copies of.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game_state/parameters/CityObjectParameters.h"
#include "game_state/parameters/EngineParameters.h"
#include "game_state/parameters/LevelObjectParameters.h"
#include "game_state/parameters/ProductionObjectParameters.h"
#include "platform/core/ObjectTemplate.h"

namespace Branwick::inline Client {

using TemplateRef = std::shared_ptr<ObjectTemplate>;

struct LevelObjectTemplate;

struct ProductionTemplate {
    ProductionObjectParameters Parameters;
    /// The model of the construction site that stands in for the building, and its template.
    std::string Site;
    TemplateRef ConstructionPrefab;
};

struct CityTemplate {
    CityObjectParameters Parameters;
    /// The next stage, if there is one.
    const LevelObjectTemplate* Upgrade = nullptr;
};

struct FlareTemplate {
    Color Tint;
    float Size = 12;
};

// clang-format off
BRANWICK_ENUM(LevelObjectActivatorType,
    StartAnimation, Move, BreakGround, Fog, Hidden, AnimationSequence, RaiseGround, Drawbridge, Meteorite, Icon,
    BuildStation)
// clang-format on

/// What an object does when it is triggered. docs/templates.md says what each kind makes of the numbers.
struct ActivatorTemplate {
    LevelObjectActivatorType Type{};
    float Duration = 0;
    /// Takes the seconds of a move from the dam mechanic instead.
    bool CustomDuration = false;
    Vec3 Delta{0};
    /// Each move goes the other way than the last.
    bool WithReverse = false;
    /// Seconds of level time in one phase of a cycle.
    float ActiveTime = 0;
    std::string Icon;
    /// One of them plays at each activation.
    std::vector<std::string> Sounds;
    /// The explosion that breaks the ground.
    TemplateRef HelperPrefab;
};

/// What level objects, engines and wagons have in common.
struct ModelTemplate {
    std::string PrefabId;
    /// For `RecipeBook::Bake`. Empty for water, mist and flares, which make their own meshes.
    std::string Model;
    /// The name of its running sound; may be empty.
    std::string Sound;
    TemplateRef Object;
};

struct LevelObjectTemplate : ModelTemplate {
    virtual ~LevelObjectTemplate() = default;

    /// The translation key of a production's name; empty for most objects.
    std::string NameKey;
    std::string Group;
    LevelObjectParameters Parameters;

    std::optional<ProductionTemplate> Production;
    std::optional<CityTemplate> City;
    /// The default colour of a water surface.
    std::optional<Color> Water;
    std::optional<FlareTemplate> Flare;
    std::optional<Color> Mist;
    std::optional<ActivatorTemplate> Activator;
    bool IsMeteoriteRock = false;
    /// Above 0 for lava.
    int LavaBubbles = 0;
    /// The model's node that the camera follows in the finale; empty for all but the rocket.
    std::string RocketNode;
};

struct LevelObjectGroup {
    std::string Name;
    std::vector<const LevelObjectTemplate*> LevelObjects;
};

struct EngineTemplate : ModelTemplate {
    EngineParameters Parameters;
    /// The icon's name.
    std::string Icon;
};

struct VagonTemplate : ModelTemplate {
    VagonParameters Parameters;
    const EngineTemplate* TenderForEngine = nullptr;
};

/// A kind of bridge or tunnel. A tunnel has only a start section, its portal.
struct BridgeObject {
    struct Section {
        const LevelObjectTemplate* Plain = nullptr;
        const LevelObjectTemplate* Electrified = nullptr;

        const LevelObjectTemplate* For(bool electrified) const {
            return electrified && Electrified ? Electrified : Plain;
        }
    };

    std::string PrefabId;
    Section StartSection;
    Section MainSection;
    Section FillSection;
    int PricePerCell = 0;
    bool IsTunnel = false;
    /// Left out of the editor's list of bridges.
    bool Internal = false;
};

}
