/*
 * Holds the player's progress, which levels are open and which stars were won, and turns it into
 * JSON text in a slot of PersistentData and back. Changes stay in memory until Commit, which first
 * sets aside a stored text that could not be read in full and then overwrites the slot. Load drops
 * the entries it cannot read and opens seasons that the record lacks. The stars of a level are
 * packed into one number, with the total in the low three bits and a flag for each challenge above
 * them.
 */
#include "scene/persistence/SavedData.h"

#include <algorithm>
#include <optional>

#include "platform/core/Log.h"
#include "platform/io/Json.h"
#include "platform/io/JsonWriter.h"
#include "scene/campaign/SeasonBundle.h"
#include "scene/persistence/PersistentData.h"

namespace Branwick::inline Client {
namespace {

constexpr std::string_view FirstSeasons[] = {"s1", "dlc1s1", "pack1s1", "pack2s1", "pack3s1"};
// Level indices are cut to eight bits when stored and when looked up, so 256 means the same as 0.
constexpr int StoredIndexBits = 0xFF;
constexpr int TotalBits = 7;
constexpr int ChallengeABit = 1 << 4;
constexpr int ChallengeBBit = 1 << 5;

struct ParsedData {
    SavedData Data;
    /// False when an entry or a list could not be read and was left out.
    bool Whole = true;
};

/// One entry that cannot be read costs only itself: the player keeps the levels that read well.
template <class Read>
void ReadEach(const Json& json, std::string_view list, ParsedData& parsed, const Read& read) {
    // The inner try gives up one entry, the outer one a list that cannot be walked at all. Both
    // only clear Whole, so the other list is still read.
    try {
        for (const Json& item : json.Items(list)) {
            try {
                read(item);
            } catch (const JsonError&) {
                parsed.Whole = false;
            }
        }
    } catch (const JsonError&) {
        parsed.Whole = false;
    }
}

// Gives nothing only when the text as a whole is no JSON object; lesser damage gives what could be
// read, with Whole set to false.
std::optional<ParsedData> Parse(std::string_view text) {
    try {
        const Json json = Json::Parse(text);
        if (!json.IsObject())
            return std::nullopt;
        ParsedData parsed;
        ReadEach(json, "AvailableLevels", parsed, [&](const Json& level) {
            parsed.Data.AvailableLevels.push_back({level.Get("Bundle", ""), level.Get("Index", 0)});
        });
        ReadEach(json, "StarsData", parsed, [&](const Json& stars) {
            parsed.Data.StarsData.push_back({stars.Get("Bundle", ""), stars.Get("Index", 0), stars.Get("Value", 0)});
        });
        return parsed;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string ToText(const SavedData& data) {
    JsonWriter json;
    json.BeginObject().Key("AvailableLevels").BeginArray();
    for (const LevelIndex& level : data.AvailableLevels)
        json.BeginObject().Member("Bundle", level.Bundle).Member("Index", level.Index).EndObject();
    json.EndArray().Key("StarsData").BeginArray();
    for (const LevelStarsAmount& stars : data.StarsData) {
        json.BeginObject().Member("Bundle", stars.Bundle).Member("Index", stars.Index);
        json.Member("Value", stars.Value).EndObject();
    }
    return json.EndArray().EndObject().Text();
}

void KeepIfUnreadable(std::string_view slot) {
    // Looks at what the slot holds now, so it has to run before Commit overwrites it.
    const std::string stored = PersistentData::GetString(slot, "");
    if (const std::optional<ParsedData> parsed = Parse(stored); stored.empty() || (parsed && parsed->Whole))
        return;

    std::string key;
    // The empty key makes the loop run at least once, and it goes on until a name is free:
    // "slot.Unreadable1", then "slot.Unreadable2". Texts set aside earlier are thus not
    // overwritten.
    for (int number = 1; key.empty() || !PersistentData::GetString(key, "").empty(); ++number)
        key = fmt::format("{}.Unreadable{}", slot, number);
    PersistentData::SetString(key, stored);
}

// Generic over the list so that GetStarsCount can search a const one while SetStarsAmount gets an
// iterator it can write through.
auto FindStars(auto& starsData, std::string_view bundle, int levelIndex) {
    return std::ranges::find_if(
        starsData, [&](const LevelStarsAmount& stars) { return stars.Index == levelIndex && stars.Bundle == bundle; });
}

/// A season that cannot be read is taken to go on, so that the caller still gets to commit the stars just won.
bool IsLastOfSeason(std::string_view season, int levelIndex) {
    try {
        const SeasonBundleInfo info = SeasonBundleInfo::Read(Bundle(SeasonBundles::InfoFile(season)));
        // Indices start at 0: in a season of ten levels, index 9 is the last and index 8 is not.
        return levelIndex + 1 >= std::ssize(info.Levels);
    } catch (const std::runtime_error& error) {
        Log::Error("The length of season \"{}\" is unknown: {}", season, error.what());
        return false;
    }
}

std::string NextSeason(std::string_view season) {
    // Raises the final digit by one, so "dlc1s1" becomes "dlc1s2". The name must not be empty and
    // must end in a digit.
    return fmt::format("{}{}", season.substr(0, season.size() - 1), season.back() - '0' + 1);
}

}

SavedData SavedData::Create() {
    SavedData data;
    for (const std::string_view season : FirstSeasons)
        data.SetAvailable(season, 0);
    return data;
}

SavedData SavedData::Load(std::string_view slot) {
    const std::optional<ParsedData> parsed = Parse(PersistentData::GetString(slot, ""));
    // The fresh record is only returned; the slot keeps its text until somebody commits.
    if (!parsed)
        return Create();
    SavedData data = parsed->Data;

    // The record may be older than a campaign.
    for (const std::string_view season : FirstSeasons) {
        // Any open level of the season counts, so a record that holds only index 3 of "s1" does
        // not get its index 0 added.
        if (std::ranges::count(data.AvailableLevels, season, &LevelIndex::Bundle) == 0) {
            data.SetAvailable(season, 0);
            data.Commit(slot);
        }
    }
    return data;
}

void SavedData::Commit(std::string_view slot) const {
    KeepIfUnreadable(slot);
    PersistentData::SetString(slot, ToText(*this));
    PersistentData::Save();
}

void SavedData::Reset(std::string_view slot) {
    // Goes through Commit, so an unreadable record is set aside even when progress is wiped.
    Create().Commit(slot);
}

int SavedData::BuildStarsMask(int timeStars, bool challengeA, bool challengeB) {
    // Each challenge adds one to the total and sets its own bit. Two time stars with challenge A
    // give 3 | 16 = 19; three with both challenges give 5 | 16 | 32 = 53. The total must stay
    // below 8, or it would spill out of its three bits.
    return (timeStars + challengeA + challengeB) | (challengeA ? ChallengeABit : 0) | (challengeB ? ChallengeBBit : 0);
}

EarnedStars SavedData::ParseStarsMask(int mask) {
    // Time gives three stars at most, so a higher total implies challenges even when their bits are missing.
    const int total = mask & TotalBits;
    // Settled before challenge A, because a total of 4 implies A only when B is not set. A bare 4
    // reads as three time stars and A, 36 as three time stars and B, and a bare 5 as three time
    // stars and both.
    const bool challengeB = (mask & ChallengeBBit) || total == 5;
    const bool challengeA = (mask & ChallengeABit) || total == 5 || (total == 4 && !challengeB);
    return {total, total - challengeA - challengeB, challengeA, challengeB};
}

EarnedStars SavedData::GetStarsCount(std::string_view bundle, int levelIndex) const {
    const auto stars = FindStars(StarsData, bundle, levelIndex);
    // A level without an entry gives a default EarnedStars.
    return stars == StarsData.end() ? EarnedStars() : ParseStarsMask(stars->Value);
}

int SavedData::GetTotalStarsCount(std::string_view bundle, int levelIndex) const {
    return GetStarsCount(bundle, levelIndex).Total;
}

void SavedData::SetStarsAmount(std::string_view bundle, int levelIndex, int timeStars, bool challengeA,
                               bool challengeB) {
    // Replaces the stored value even when the new one is lower, so a caller that wants to keep the
    // better result has to compare first.
    const int value = BuildStarsMask(timeStars, challengeA, challengeB);
    if (const auto stars = FindStars(StarsData, bundle, levelIndex); stars != StarsData.end())
        stars->Value = value;
    else
        StarsData.push_back({std::string(bundle), levelIndex, value});
}

SavedData::Totals SavedData::GetTotalStarsAndLevels() const {
    Totals totals;
    for (const LevelStarsAmount& stars : StarsData) {
        // Masks off the challenge bits, whose stars the total already includes.
        totals.Stars += stars.Value & TotalBits;
        ++totals.Levels;
    }
    return totals;
}

bool SavedData::IsAvailable(std::string_view bundle, int levelIndex) const {
    return std::ranges::count(AvailableLevels, LevelIndex{std::string(bundle), levelIndex & StoredIndexBits}) > 0;
}

void SavedData::SetAvailable(std::string_view bundle, int levelIndex) {
    // The check keeps a level from being listed twice, however often it is opened.
    if (!IsAvailable(bundle, levelIndex))
        AvailableLevels.push_back({std::string(bundle), levelIndex & StoredIndexBits});
}

void SavedData::SetAvailableNext(std::string_view bundleName, int levelIndex) {
    // After index 9 of ten in "s1" this opens index 0 of "s2"; after index 3 it opens index 4 of
    // "s1". When the season's length cannot be read, the second way is taken.
    if (IsLastOfSeason(bundleName, levelIndex))
        SetAvailable(NextSeason(bundleName), 0);
    else
        SetAvailable(bundleName, levelIndex + 1);
}

}
