// A flat, empty level with a few ways to put things on it before it starts.
#pragma once

#include <memory>
#include <string>

#include "game_state/files/ModelSerializer.h"
#include "game_state/model/BWModel.h"
#include "game_state/rules/TerrainModelUtils.h"

namespace Branwick {

class Meadow {
public:
    static constexpr int Money = 100'000;

    BWModel& Model() { return *_model; }

    Meadow() {
        const UpdateWindow window(*_model);
        _model->GeneralModel.Funds.SetV(Money);
    }

    void Track(Vector2I cell, DirectionMask mask) {
        const UpdateWindow window(*_model);
        const int index = TerrainModelUtils::GetCellIndex(_model->TerrainModel, cell);
        _model->RailsModel.Rails.SetAt(index, mask);
    }

    /// Sets the level of every vertex from one corner to the other.
    void Raise(Vector2I from, Vector2I to, int level) {
        const UpdateWindow window(*_model);
        for (int y = from.Y; y <= to.Y; ++y)
            for (int x = from.X; x <= to.X; ++x)
                _model->TerrainModel.Levels.SetAt(TerrainModelUtils::GetVertexIndex(_model->TerrainModel, x, y), level);
    }

    /// A removable object with a fee of its own.
    void Place(const std::string& id, const std::string& prefabId, Vector2I cell, int fee, int link = 0) {
        const UpdateWindow window(*_model);
        auto object = std::make_shared<LevelObjectModel>(id, prefabId, cell, Vec3(), 0, 1, link, std::nullopt,
                                                         std::nullopt, LevelObjectParameters{.DestroyFee = fee});
        _model->LevelObjectsModel.Objects.Add(id, object);
        object->CustomSettings.SetV(true);
    }

private:
    std::unique_ptr<BWModel> _model = ModelSerializer::Create("Meadow", "");
};

}
