// The one way up from the rules and the simulation: what they ask of the scene that runs them. This base does nothing,
// and so serves a level that runs with no window; the scene installs a host of its own.
#pragma once

#include "platform/core/Math.h"

#include <memory>
#include <string>
#include <string_view>

namespace Branwick::inline Shared {

class LevelHost {
public:
    virtual ~LevelHost() = default;

    static LevelHost& Current();

    // The host stays until the runtime shuts down, for the menus report statistics too. Null restores the plain one.
    static void Install(std::shared_ptr<LevelHost> host);

    // The editor is open and not play-testing.
    virtual bool IsEditing() const;
    // The level had a source of electricity when it was built.
    virtual bool IsElectrified() const;

    // Floating labels. They show an amount and charge nothing.
    virtual void ShowFundsChange(int value, Vec3 worldPosition);
    virtual void ShowFundsChangeAboveLevelObject(int value, const std::string& levelObjectId);
    virtual void ShowNotEnoughMoneyAboveLevelObject(const std::string& levelObjectId);
    virtual void ShowNotEnoughMoneyAtPointer();

    virtual void PlayExplosionSound();

    // The seconds that activators with a custom duration take to move.
    virtual void SetActivatorCustomDuration(float seconds);
    // The terrain has a new size, which the scene's own per-cell tables must follow.
    virtual void TerrainResized(int size);

    // False in the editor, its preview and other players' levels. The next three are called only while it is true.
    virtual bool AllowsStatistics() const;
    virtual void StatAdd(std::string_view name, int delta);
    virtual void StatIncreaseTo(std::string_view name, int value);
    virtual void Achieve(std::string_view name);
};

}
