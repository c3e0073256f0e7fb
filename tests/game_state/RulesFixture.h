// A bare model of the default size with the test templates, for the rules that need no controller.
#pragma once

#include "game_state/ConfigurationHolder.h"
#include "game_state/GameCaches.h"
#include "game_state/model/BWModel.h"
#include "game_state/rules/TerrainModelUtils.h"
#include "support/RuntimeTest.h"
#include "support/game_state/Printers.h"
#include "support/game_state/RecordingHost.h"
#include "support/game_state/TestTemplates.h"

namespace Branwick {

// Gives every test a fresh model, a configuration with the test templates and the recording host.
class RulesFixture : public RuntimeTest {
public:
    // The caches live outside the fixture and must match the size of the terrain, so they are set
    // up again before each test.
    RulesFixture() { GameCaches::InitCells(TerrainModel::DefaultWidth, TerrainModel::DefaultHeight); }

    // Its id is the template's name and a running number.
    LevelObjectModel& AddObject(BWModel& target, const std::string& prefabId, Vector2I cell, int link = 0) {
        auto& objects = target.LevelObjectsModel.Objects;
        // The number counts the objects of any template: a Tree and then a Water become Tree0 and
        // Water1.
        const std::string id = prefabId + std::to_string(objects.Count());
        objects.Add(id, std::make_shared<LevelObjectModel>(id, prefabId, cell, Vec3(0), 0.0f, 1.0f, link, std::nullopt,
                                                           std::nullopt, LevelObjectParameters{}));
        return objects[id];
    }
    LevelObjectModel& AddObject(const std::string& prefabId, Vector2I cell, int link = 0) {
        return AddObject(model, prefabId, cell, link);
    }

    int Index(Vector2I cell) const { return TerrainModelUtils::GetCellIndex(terrain, cell); }

    // X and Y are the corners at the cell's own z, Z and W those one further. Neighbours share
    // corners, so a later call can change an earlier cell; cached surfaces are not forgotten here.
    void SetCorners(Vector2I cell, Vector4I levels) {
        for (int corner = 0; corner < 4; ++corner)
            terrain.Levels.SetAt(TerrainModelUtils::GetVertexIndex(terrain, cell.X + corner % 2, cell.Y + corner / 2),
                                 levels[corner]);
    }

    BWModel model;
    // These references need model to be declared, and so constructed, before them.
    TerrainModel& terrain = model.TerrainModel;
    RailsModel& rails = model.RailsModel;
    ConfigurationHolder controller{TestTemplates()};
    std::shared_ptr<RecordingHost> host = RecordingHost::Installed();
};

}
