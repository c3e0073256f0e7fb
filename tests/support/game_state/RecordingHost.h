// A level host that writes down what the simulation asks of the scene.
#pragma once

#include "game_state/LevelHost.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

namespace Branwick {

// Tests set the three flags at the top to choose what the simulation is told, and read the other
// fields to see what it asked for. Nothing here clears the records, so they add up over the host's
// life.
class RecordingHost : public LevelHost {
public:
    bool Editing = false;
    bool Electrified = false;
    bool StatisticsAllowed = true;

    std::vector<std::pair<int, std::string>> FundsLabels;  // the amount, and the object it was shown above, if any
    std::vector<std::string> NotEnoughMoneyLabels;         // the object; empty for the pointer
    int Explosions = 0;
    float ActivatorDuration = 0;
    int TerrainSize = 0;
    std::map<std::string, int> Stats;
    // A multiset, so that an achievement granted twice is seen twice.
    std::multiset<std::string> Achievements;

    // The returned pointer is to the installed host itself, so later calls show up in its fields.
    static std::shared_ptr<RecordingHost> Installed() {
        auto host = std::make_shared<RecordingHost>();
        Install(host);
        return host;
    }

    bool IsEditing() const override { return Editing; }
    bool IsElectrified() const override { return Electrified; }
    // The position is dropped, and the empty name marks a label that belongs to no object.
    void ShowFundsChange(int value, Vec3) override { FundsLabels.emplace_back(value, ""); }
    void ShowFundsChangeAboveLevelObject(int value, const std::string& id) override {
        FundsLabels.emplace_back(value, id);
    }
    void ShowNotEnoughMoneyAboveLevelObject(const std::string& id) override { NotEnoughMoneyLabels.push_back(id); }
    void ShowNotEnoughMoneyAtPointer() override { NotEnoughMoneyLabels.emplace_back(); }
    void PlayExplosionSound() override { ++Explosions; }
    void SetActivatorCustomDuration(float seconds) override { ActivatorDuration = seconds; }
    void TerrainResized(int size) override { TerrainSize = size; }

    // Editing switches statistics off even when the flag allows them.
    bool AllowsStatistics() const override { return StatisticsAllowed && !Editing; }
    void StatAdd(std::string_view name, int delta) override { Stats[std::string(name)] += delta; }
    void StatIncreaseTo(std::string_view name, int value) override {
        // A name not seen before starts at 0. After 5, a call with 3 leaves 5.
        int& stat = Stats[std::string(name)];
        stat = std::max(stat, value);
    }
    void Achieve(std::string_view name) override { Achievements.emplace(name); }
};

}
