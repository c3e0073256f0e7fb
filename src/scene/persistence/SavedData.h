// The player's way through the campaigns: which levels are open and what stars they earned. It is a plain value
// that a caller loads, changes and commits.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Branwick::inline Client {

struct LevelIndex {
    std::string Bundle;
    /// Only the low eight bits are kept.
    int Index = 0;

    bool operator==(const LevelIndex&) const = default;
};

struct LevelStarsAmount {
    std::string Bundle;
    int Index = 0;
    /// As made by SavedData::BuildStarsMask.
    int Value = 0;
};

struct EarnedStars {
    /// 0 to 5, or -1 for a level that was never finished.
    int Total = -1;
    int TimeStars = 0;
    bool ChallengeA = false;
    bool ChallengeB = false;

    bool operator==(const EarnedStars&) const = default;
};

struct SavedData {
    static constexpr std::string_view DefaultSlot = "SavedData.Default";

    struct Totals {
        int Stars = 0;
        /// Finished at least once.
        int Levels = 0;
    };

    /// In the order in which they were unlocked, and first finished.
    std::vector<LevelIndex> AvailableLevels;
    std::vector<LevelStarsAmount> StarsData;

    /// The first level of every campaign is open.
    static SavedData Create();
    /// A fresh record when nothing readable is stored. Entries that cannot be read are left out, and the others kept.
    static SavedData Load(std::string_view slot = DefaultSlot);
    /// Text that this would replace, and that could not be read whole, is first copied to "<slot>.Unreadable<n>".
    void Commit(std::string_view slot = DefaultSlot) const;
    static void Reset(std::string_view slot = DefaultSlot);

    static int BuildStarsMask(int timeStars, bool challengeA, bool challengeB);
    static EarnedStars ParseStarsMask(int mask);

    EarnedStars GetStarsCount(std::string_view bundle, int levelIndex) const;
    int GetTotalStarsCount(std::string_view bundle, int levelIndex) const;
    /// Replaces the level's stars, even with fewer.
    void SetStarsAmount(std::string_view bundle, int levelIndex, int timeStars, bool challengeA, bool challengeB);
    Totals GetTotalStarsAndLevels() const;

    bool IsAvailable(std::string_view bundle, int levelIndex) const;
    void SetAvailable(std::string_view bundle, int levelIndex);
    /// Opens the level after this one, which after a season's last is the first of the next season.
    void SetAvailableNext(std::string_view bundleName, int levelIndex);
};

}
