// What the level selector shares with the scenes around it. LevelSelector derives from it.
#pragma once

#include <string>

namespace Branwick::inline Client {

struct CampaignState {
    /// While the selector sets itself up.
    static inline bool IsLoading = false;
    /// The campaign that the selector shows; empty for the main one.
    static inline std::string DLCName;
};

}
