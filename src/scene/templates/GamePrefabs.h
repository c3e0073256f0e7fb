// The registry of everything the game makes copies of. Level objects, trains and bridges come from data files; the
// templates that are written in code are filled in by their owners (see PrefabsHolder).
#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/recipes/RecipeBook.h"
#include "scene/templates/SoundPrefabs.h"
#include "scene/templates/Templates.h"
#include "scene/templates/UIPrefabs.h"

namespace Branwick::inline Client {

struct LevelEditorPrefabs {
    TemplateRef TerrainVertexMarker;
    TemplateRef ObjectsGroupUI;
    TemplateRef ObjectPreviewUI;
    TemplateRef OpenFileItemUI;
    TemplateRef Gizmo;
};

struct Replicas {
    TemplateRef Terrain;
    TemplateRef LevelObject;
    TemplateRef Rails;
    TemplateRef Train;
};

class GamePrefabs {
public:
    using LevelObjectTable = std::map<std::string, const LevelObjectTemplate*, std::less<>>;
    using WorkshopTable = std::map<std::string, std::shared_ptr<LevelObjectTemplate>, std::less<>>;

    /// Reads the "templates" and "models" folders of the assets. It bakes no model and creates no scene object, so
    /// tools can use it too. A wrong file throws a JsonError that names the file and the field.
    explicit GamePrefabs(const std::filesystem::path& assets);
    GamePrefabs(const GamePrefabs&) = delete;
    GamePrefabs& operator=(const GamePrefabs&) = delete;

    /// By id: those of every group, and the registered workshop objects.
    LevelObjectTable LevelObjects() const;
    const LevelObjectTemplate* FindLevelObject(std::string_view id) const;
    const EngineTemplate* FindEngineObject(std::string_view id) const;
    const VagonTemplate* FindVagonObject(std::string_view id) const;
    /// For an unknown id, the first bridge or the first tunnel.
    const BridgeObject* FindBridgeObject(std::string_view id, bool isTunnel) const;

    /// User-made objects are registered for one level, and seen by every registry.
    static void AddWorkshopLevelObject(std::shared_ptr<LevelObjectTemplate> levelObject);
    static bool HasWorkshopLevelObject(std::string_view id);
    static const WorkshopTable& WorkshopLevelObjects();
    static void ClearWorkshopLevelObjects();

    RecipeBook Models;

    std::vector<LevelObjectGroup> GrouppedLevelObjects;
    /// The garage's 24 in its order, then the special ones.
    std::deque<EngineTemplate> EngineObjects;
    /// The first is the fallback.
    std::deque<VagonTemplate> VagonObjects;
    /// The first is the bridge of a new level.
    std::deque<BridgeObject> BridgeObjects;

    const LevelObjectTemplate* Crater = nullptr;
    const EngineTemplate* LongNonControllableTrain = nullptr;
    const EngineTemplate* HogwartsExpress = nullptr;
    const EngineTemplate* UshuaiaEngine = nullptr;
    const VagonTemplate* HogwartsVagon = nullptr;
    /// One for every two engine generations.
    std::vector<const VagonTemplate*> WorkersVagonsPrefabs;

    TemplateRef Explosion;
    TemplateRef Construction;
    TemplateRef LavaBubble;
    /// By the kind of smoke that a recipe names.
    std::map<std::string, std::vector<TemplateRef>, std::less<>> SmokePuffs;

    TemplateRef RailsPair;
    TemplateRef RailsPairWired;
    TemplateRef CellHighlightsPlanesMesh;
    TemplateRef DestroyMarker;
    TemplateRef RailsMarker;
    Client::Replicas Replicas;
    LevelEditorPrefabs LevelEditor;
    UIPrefabs UI;
    SoundPrefabs Sound;

    /// User-made objects are drawn with copies of these.
    MaterialRef OpaqueMaterial = MakeMaterial();
    MaterialRef TransparentMaterial = MakeMaterial({.Blend = Blending::Alpha});

private:
    friend class TemplateReader;

    std::map<std::string, LevelObjectTemplate, std::less<>> _levelObjects;
};

}
