/*
 * Keeps the one host that callers reach through Current: the installed one or, failing that, a
 * static plain one whose queries give fixed answers and whose notices do nothing. Install swaps
 * the host, and the shutdown reset drops it, after which Current falls back to the plain one.
 */
#include "game_state/LevelHost.h"

#include "platform/core/Runtime.h"

#include <utility>

namespace Branwick::inline Shared {

namespace {

LevelHost plainHost;
std::shared_ptr<LevelHost> installedHost;

const ResetOnShutdown reset{[] { installedHost.reset(); }};

}

LevelHost& LevelHost::Current() {
    // The reference owns nothing, so one kept across an Install may outlive its host.
    return installedHost ? *installedHost : plainHost;
}

void LevelHost::Install(std::shared_ptr<LevelHost> host) {
    installedHost = std::move(host);
}

bool LevelHost::IsEditing() const {
    return false;
}

bool LevelHost::IsElectrified() const {
    return false;
}

bool LevelHost::AllowsStatistics() const {
    return true;
}

void LevelHost::ShowFundsChange(int, Vec3) {}
void LevelHost::ShowFundsChangeAboveLevelObject(int, const std::string&) {}
void LevelHost::ShowNotEnoughMoneyAboveLevelObject(const std::string&) {}
void LevelHost::ShowNotEnoughMoneyAtPointer() {}
void LevelHost::PlayExplosionSound() {}
void LevelHost::SetActivatorCustomDuration(float) {}
void LevelHost::TerrainResized(int) {}
void LevelHost::StatAdd(std::string_view, int) {}
void LevelHost::StatIncreaseTo(std::string_view, int) {}
void LevelHost::Achieve(std::string_view) {}

}
