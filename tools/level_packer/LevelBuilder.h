// Makes a level from its source, line by line. docs/levels.md describes the commands.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game_state/ConfigurationHolder.h"
#include "game_state/model/BWModel.h"
#include "level_packer/Line.h"
#include "platform/core/Random.h"
#include "scene/camera/HeadView.h"
#include "scene/templates/GamePrefabs.h"

namespace Branwick {

class LevelBuilder {
public:
    /// The same source always gives the same level. Throws SourceError.
    static std::unique_ptr<BWModel> Build(std::string_view source, const std::string& name, const GamePrefabs& prefabs);

private:
    /// An object that floats at a height of its own, whatever becomes of the ground below it.
    struct Floating {
        std::string Id;
        float Level;
    };

    LevelBuilder(const std::string& name, const GamePrefabs& prefabs);
    void Run(Line& line);
    void Finish();

    // Settings.
    void SetSize(Line& line);
    void SetSeed(Line& line);
    void SetFunds(Line& line);
    void SetStars(Line& line);
    void SetEngines(Line& line);
    void SetEpochs(Line& line);
    void SetBridge(Line& line);
    void SetTunnel(Line& line);
    void AddChallenge(Line& line);
    void SetMechanic(Line& line);
    void SetColourTrains(Line& line);
    void ScheduleStation(Line& line);
    void SetReward(Line& line);

    // The ground.
    void ShapeGround(Line& line);
    void AddHills(Line& line);
    void Paint(Line& line);
    void LevelTo(int level, float cellsPerLevel, const std::function<float(const Vec2&)>& distanceTo);
    /// The cells of the line's region that pass its filters.
    std::vector<Vector2I> SelectCells(Line& line);
    std::pair<int, int> LevelRange(Vector2I cell) const;
    int TileNamed(const std::string& name, const Line& line) const;
    bool IsInView(Vector2I cell) const;

    // What stands on it.
    void Place(Line& line);
    void Scatter(Line& line);
    void KeepClear(Line& line);
    void LayTrack(Line& line);
    void FlipSwitch(Line& line);
    const LevelObjectTemplate& TemplateNamed(const std::string& id, const Line& line) const;
    LevelObjectModel& AddObject(const LevelObjectTemplate& prefab, const std::string& id, Vector2I cell,
                                float rotation);
    void Furnish(LevelObjectModel& object, Line& line);
    void FurnishProduction(ProductionModel& production, Line& line);
    void FurnishCity(CityModel& city, Line& line);
    void Settle(const LevelObjectModel& object, const LevelObjectTemplate& prefab, const Line& line);
    /// The cell just outside a production, where the player's track joins its own.
    Vector2I ExitOf(const std::string& productionId, const Line& line) const;
    std::string NewId(const LevelObjectTemplate& prefab) const;

    int Size() const { return _model->TerrainModel.Width.V(); }
    int IndexOf(Vector2I cell) const { return cell.X + cell.Y * Size(); }

    const GamePrefabs& _prefabs;
    ConfigurationHolder _rules;
    std::unique_ptr<BWModel> _model;
    HeadView _view;
    RandomSource _random{1};
    int _challenges = 0;
    /// Indices of the cells that objects stand on, and of those that scattering leaves free.
    std::set<int> _occupied, _reserved;
    /// The level of the water over a cell, by its index.
    std::map<int, float> _water;
    std::vector<Floating> _floating;
};

}
