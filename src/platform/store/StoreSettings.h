// What the store has issued to the game. Each is an environment variable, empty unless set.
#pragma once

#include <string>

namespace Branwick {

struct StoreSettings {
    std::string LoginGameId;   ///< BRANWICK_STORE_LOGIN_ID: the game at the play-time service
    std::string AuxGameId;     ///< BRANWICK_STORE_AUX_ID: the game at the auxiliary service
    std::string GameId;        ///< BRANWICK_STORE_GAME_ID: the game in the community app
    std::string ForumId;       ///< BRANWICK_STORE_FORUM_ID
    std::string AppPackage;    ///< BRANWICK_STORE_APP: the community app's package id
    std::string AppScheme;     ///< BRANWICK_STORE_SCHEME: its URI scheme, without "://"
    std::string GamePageUrl;   ///< BRANWICK_STORE_GAME_URL
    std::string ForumPageUrl;  ///< BRANWICK_STORE_FORUM_URL
    std::string ChatGroupUrl;  ///< BRANWICK_STORE_CHAT_URL

    /// Read on first use; a test may change it.
    static StoreSettings& Current();
};

}  // namespace Branwick
