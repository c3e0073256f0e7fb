// Turns templates into scene objects: each function furnishes one empty, still inactive copy with its model and its
// components.
#pragma once

#include <string>

#include "scene/templates/GamePrefabs.h"

namespace Branwick::inline Client::TemplateAssembly {

void BuildLevelObject(SceneObject& object, const LevelObjectTemplate& source, const GamePrefabs& prefabs);
void BuildEngine(SceneObject& object, const EngineTemplate& source, const GamePrefabs& prefabs);
void BuildVagon(SceneObject& object, const VagonTemplate& source, const GamePrefabs& prefabs);
/// A model that plays its clip once and is then done with: an explosion, a cloud of dust.
void BuildEffect(SceneObject& object, const std::string& model, const GamePrefabs& prefabs);

/// Fills in this floor's templates that are written in code: replicas, terrain and track.
void AddSceneTemplates(GamePrefabs& prefabs);

}
