/*
 * Reads the store's settings from the environment once and keeps them for later callers, until the
 * reset function empties them.
 */
#include "platform/store/StoreSettings.h"

#include "platform/core/Runtime.h"
#include "platform/io/Environment.h"

#include <optional>

namespace Branwick {
namespace {

std::optional<StoreSettings> settings;
const ResetOnShutdown reset{[] { settings.reset(); }};

}  // namespace

// Returns the kept object itself, so changes made through the reference last. After a reset the
// next call reads the environment again, which drops them, and older references are no longer
// valid.
StoreSettings& StoreSettings::Current() {
    if (!settings) {
        settings = StoreSettings{
            .LoginGameId = EnvironmentSetting("BRANWICK_STORE_LOGIN_ID"),
            .AuxGameId = EnvironmentSetting("BRANWICK_STORE_AUX_ID"),
            .GameId = EnvironmentSetting("BRANWICK_STORE_GAME_ID"),
            .ForumId = EnvironmentSetting("BRANWICK_STORE_FORUM_ID"),
            .AppPackage = EnvironmentSetting("BRANWICK_STORE_APP"),
            .AppScheme = EnvironmentSetting("BRANWICK_STORE_SCHEME"),
            .GamePageUrl = EnvironmentSetting("BRANWICK_STORE_GAME_URL"),
            .ForumPageUrl = EnvironmentSetting("BRANWICK_STORE_FORUM_URL"),
            .ChatGroupUrl = EnvironmentSetting("BRANWICK_STORE_CHAT_URL"),
        };
    }
    return *settings;
}

}  // namespace Branwick
