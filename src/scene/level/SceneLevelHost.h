// What the rules and the simulation get from the scene when the game runs with one.
#pragma once

#include "game_state/LevelHost.h"

namespace Branwick::inline Client {

// Has no fields, so it needs no set-up and nothing has to be reset between levels. The calls that
// concern a running level reach it through Game.
class SceneLevelHost final : public LevelHost {
public:
    bool IsEditing() const override;
    bool IsElectrified() const override;

    // These four only raise popups. The two that name a level object show nothing when it can't be
    // found.
    void ShowFundsChange(int value, Vec3 worldPosition) override;
    void ShowFundsChangeAboveLevelObject(int value, const std::string& levelObjectId) override;
    void ShowNotEnoughMoneyAboveLevelObject(const std::string& levelObjectId) override;
    void ShowNotEnoughMoneyAtPointer() override;

    void PlayExplosionSound() override;
    void SetActivatorCustomDuration(float seconds) override;
    void TerrainResized(int size) override;

    // Also true while no level runs.
    bool AllowsStatistics() const override;
    void StatAdd(std::string_view name, int delta) override;
    void StatIncreaseTo(std::string_view name, int value) override;
    void Achieve(std::string_view name) override;
};

}
