// What the game scene is to run: a campaign level, a workshop level, a level being edited, or a play-test of it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Branwick::inline Client {

/// A level file in memory, shared by the runs that start from it.
using LevelBytes = std::shared_ptr<const std::vector<std::uint8_t>>;

inline LevelBytes ShareLevel(std::vector<std::uint8_t> bytes) {
    return std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
}

struct GameRunParameters {
    /// A packaged level. It wins over SavedLevel.
    LevelBytes Level;
    bool IsEditor = false;
    /// With IsEditor: a play-test.
    bool IsPreview = false;
    std::uint64_t WorkshopId = 0;
    /// A file opened in the editor, the editor's level in a play-test, or a downloaded level.
    LevelBytes SavedLevel;
    std::string Bundle;
    int LevelIndex = 0;
    /// As shown to the player.
    std::string Name;

    std::string AnalyticsName() const {
        return WorkshopId != 0 ? "ws/" + std::to_string(WorkshopId) : Bundle + "/" + std::to_string(LevelIndex);
    }
};

}
