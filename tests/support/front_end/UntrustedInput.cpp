/*
 * Puts a piece of input where one of the game's readers looks for it, runs that reader, and tells
 * whether the input was accepted. Most feeders first write a file or a preferences value in the
 * data folder, then check promises about what was read, and several save the result and read it
 * again. Accepts turns the expected kind of exception into false, while a broken promise leaves
 * Require as a logic_error and reaches the caller. The table at the end joins each feeder to its
 * kind.
 */
#include "support/front_end/UntrustedInput.h"

#include "front_end/promotions/PromoEntry.h"
#include "game_state/parameters/GameConfiguration.h"
#include "game_state/parameters/LevelObjectParameters.h"
#include "platform/io/Files.h"
#include "platform/io/Folders.h"
#include "platform/io/Json.h"
#include "platform/io/Preferences.h"
#include "scene/campaign/SeasonBundle.h"
#include "scene/persistence/HistogramChart.h"
#include "scene/persistence/PersistentData.h"
#include "scene/persistence/SavedData.h"
#include "scene/templates/GamePrefabs.h"
#include "scene/vendors/folder/FolderWorkshop.h"
#include "support/ModelPack.h"
#include "support/StepWhileWaiting.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Branwick {

namespace {

namespace fs = std::filesystem;

void Require(bool holds, const char* promise) {
    if (!holds)
        throw std::logic_error(fmt::format("Broken promise: {}", promise));
}

// Only the named exception type counts as a refusal. Anything else thrown by the reader passes
// through, so it shows up as a fault and not as refused input.
template <class Refusal>
bool Accepts(const auto& read) {
    try {
        read();
        return true;
    } catch (const Refusal&) {
        return false;
    }
}

template <class Content>
bool Holds(const fs::path& file) {
    bool read = false;
    // The inner call handles a bad record and the outer one a bad file. After a FileError the
    // assignment never happens, so read keeps its false.
    return Accepts<FileError>([&] { read = Accepts<JsonError>([&] { Content::Read(Bundle(file)); }); }) && read;
}

// Checksums keep nearly all damage away from a bundle's record, so other input is packed as the record of a sound one.
bool FeedBundle(std::string_view input) {
    const fs::path file = Folders::Data() / "bundle";
    // Input that starts like a ZIP archive becomes the whole file, which lets the reader of the
    // container itself be tried too.
    if (input.starts_with("PK"))
        Files::Write(file, input);
    else
        Bundle::Write(file, {{"record", {input.begin(), input.end()}}, {"level", {1, 2, 3}}});
    // The second reader runs only when the first has refused the file.
    return Holds<SeasonBundleInfo>(file) || Holds<SeaonBundleLevels>(file);
}

bool FeedPreferences(std::string_view input) {
    const fs::path file = Folders::Data() / "preferences.json";
    const fs::path setAside = Folders::Data() / "preferences.json.damaged-1";
    // A copy set aside for an earlier input would otherwise be taken for a refusal of this one.
    fs::remove(setAside);
    Files::Write(file, input);

    const auto values = [] {
        return std::tuple(Preferences::GetInt("i"), Preferences::GetFloat("f"), Preferences::GetString("s"));
    };
    // Nothing before this makes the preferences load, so the values have to be read before looking
    // for the file set aside.
    const auto before = values();
    const bool refused = Files::Exists(setAside);
    Require(!refused || Files::ReadText(setAside) == input, "damaged preferences are kept as they were");

    // The complement differs from every integer, so this is a real change whatever the input held:
    // 0 becomes -1, and 5 becomes -6. The key is not among the three compared below.
    Preferences::SetInt("changed", ~Preferences::GetInt("changed"));
    Preferences::Close();
    Require(values() == before && Preferences::Has("changed"), "saved preferences can be read again");
    return !refused;
}

bool FeedProgress(std::string_view input) {
    // Starts from empty preferences, so that no key left by an earlier input can affect the answer
    // at the end.
    fs::remove(Folders::Data() / "preferences.json");
    PersistentData::SetString(SavedData::DefaultSlot, input);

    SavedData progress = SavedData::Load();
    // The counts are dropped. The point is that every bundle and index taken from the input can be
    // looked up without an exception.
    for (const LevelStarsAmount& stars : progress.StarsData)
        progress.GetStarsCount(stars.Bundle, stars.Index);
    progress.SetStarsAmount("s1", 0, 3, true, false);
    progress.Commit();
    // Closing comes before the second load, so that it reads what was saved.
    Preferences::Close();

    const SavedData reloaded = SavedData::Load();
    // The 4 is made of the three stars set above and one more for the flag that is true.
    Require(reloaded.AvailableLevels == progress.AvailableLevels && reloaded.GetTotalStarsCount("s1", 0) == 4 &&
                reloaded.GetTotalStarsAndLevels().Stars == progress.GetTotalStarsAndLevels().Stars,
            "committed progress can be read again");
    // Unreadable progress does not throw. It is recognised by the key under which the text was put
    // aside.
    return !Preferences::Has(fmt::format("{}.Unreadable1", SavedData::DefaultSlot));
}

// A refused file changes nothing, which shows in the price of rails.
bool FeedConfig(std::string_view input) {
    GameConfiguration settings;
    settings.OverwriteFromJson(input);
    // Each age serves as both generation and upgrade, so the last round asks about generation 6
    // with upgrade 6.
    for (const int age : {0, 1, 6}) {
        const EngineParameters engine{.Generation = age, .Upgrade = age, .Acceleration = 8};
        Require(settings.GetEnginePrice(engine) >= 0 && settings.GetRepairPrice(engine) >= 0,
                "nobody is paid for buying or mending an engine");
        const int vagons = settings.GetMaxVagons(engine);
        Require(vagons >= 0 && vagons <= GameConfiguration::MaxVagons, "an engine pulls a bounded number of wagons");
        // Asked with the longest train this engine may pull. Zero is not enough here, since such a
        // train would never come to rest.
        Require(settings.GetEngineDeceleration(engine, vagons) > 0, "a train can stop");
    }
    Require(settings.RailsRefund >= 0 && settings.RailsRefund <= settings.RailsCost,
            "demolishing track pays back no more than it cost");
    Require(std::ranges::all_of(settings.ResourceReward, [](int reward) { return reward >= 0; }),
            "no delivery costs money");
    // A fresh configuration gives the default price, so accepted input has to set another one to
    // be told from refused input.
    return settings.RailsCost != GameConfiguration().RailsCost;
}

bool FeedObjectData(std::string_view input) {
    LevelObjectParameters parameters;
    if (!Accepts<std::invalid_argument>([&] { parameters = LevelObjectParameters::Parse(input); }))
        return false;
    // Compares the parsed values and not the texts, so input may be spaced or ordered differently
    // from what ToString writes.
    Require(LevelObjectParameters::Parse(parameters.ToString()) == parameters, "saved parameters can be read again");
    return true;
}

bool FeedHistograms(std::string_view input) {
    // The bins are checked inside the lambda, but a broken promise is no JsonError and so still
    // gets out.
    return Accepts<JsonError>([&] {
        for (const LevelHisto& level : ReadHistogramChart(input)) {
            for (const auto* bins : {&level.TimeHisto, &level.FundsHisto, &level.RealtimeHisto})
                Require(bins->size() >= LevelHisto::BinCount, "a histogram has all its bins");
        }
    });
}

bool FeedPromotions(std::string_view input) {
    return Accepts<JsonError>([&] { PromoEntry::ReadList(input); });
}

/// A folder workshop with one item of another player's, whose record is given; it holds a level and two votes.
WorkshopObjectRef OneItemWorkshop(std::string_view record, std::string_view ownRecord = {}) {
    const fs::path folder = Folders::Data() / "workshop";
    // Nothing of an earlier item or its users may remain, or it would be listed or counted along
    // with this one.
    fs::remove_all(folder);
    Files::Write(folder / "1" / "item.json", record);
    Files::Write(folder / "1" / "files1" / "bw2level.bytes", "level");
    Files::Write(folder / "1" / "users" / "2.json", R"({"subscribed": true, "vote": 1, "timeStars": 3,
        "challengeA": false, "challengeB": true, "time": 10, "funds": 20, "realtime": 30})");
    Files::Write(folder / "1" / "users" / "3.json", R"({"subscribed": false, "vote": 2, "timeStars": 0,
        "challengeA": false, "challengeB": false, "time": 10, "funds": 20, "realtime": 30})");
    // Without a record there is no file for player 1 at all, which is different from an empty
    // file.
    if (!ownRecord.empty())
        Files::Write(folder / "1" / "users" / "1.json", ownRecord);
    FolderWorkshop workshop(folder, 1);
    bool listed = false;
    // Subscribes before the reload starts, so that the end of the reload cannot be missed.
    const Subscription watch = workshop.OnFinish.Subscribe([&] { listed = true; });
    workshop.ReloadObjects();
    Require(StepWhileWaitingFor([&] { return listed; }), "the list is read");
    // A null result tells the callers that the item's record was refused.
    return workshop.WorkshopObjects().empty() ? nullptr : workshop.WorkshopObjects().front();
}

// What others' scores, votes and the player's own were as read, and after a new score.
bool ScoreIsKept(const IWorkshopObject& item) {
    HighScores::LevelResult best = item.UserScore()->Update(1, true, false, {5, 7, 9});
    // The update has to have reached the files by now, because the second item is built from them
    // alone. Both texts are read as arguments, before the call clears the folder they come from.
    const WorkshopObjectRef reread = OneItemWorkshop(Files::ReadText(Folders::Data() / "workshop" / "1" / "item.json"),
                                                     Files::ReadText(Folders::Data() / "workshop/1/users/1.json"));
    // Time stars never go down: a record with 3 keeps 3 after a score with 1, and a record with 0
    // gets 1.
    return reread && reread->UserScore()->Result() == best && reread->UserScore()->ChallengeA() &&
           reread->UserScore()->TimeStars() == std::max(1, item.UserScore()->TimeStars());
}

bool FeedWorkshopItem(std::string_view input) {
    const WorkshopObjectRef item = OneItemWorkshop(input);
    if (!item)
        return false;
    Require(item->Title().size() <= MaxWorkshopTitleBytes && item->Description().size() <= MaxWorkshopDescriptionBytes,
            "titles and descriptions are bounded");
    Require(Files::Exists(item->DataPath() / "bw2level.bytes"), "a listed item has its files");
    // User 2 votes 1 and user 3 votes 2, and the player has no record, so one vote each way gives
    // 0.5.
    Require(item->Rating() == 0.5F, "others' votes are counted");
    Require(ScoreIsKept(*item), "a score is kept");
    return true;
}

bool FeedWorkshopUser(std::string_view input) {
    const WorkshopObjectRef item =
        OneItemWorkshop(R"({"author": 2, "revision": 1, "updated": 0, "title": "t", "description": "",
                            "tags": [], "children": []})",
                        input);
    // The item's own record is sound here, so only the player's record varies with the input.
    Require(item != nullptr, "an item is listed whatever a user's record holds");
    const IWorkshopUserScore& own = *item->UserScore();
    Require(own.TimeStars() >= 0 && own.TimeStars() <= 3, "a score has at most three stars for time");
    // A record that reads as the player's having done nothing counts as refused.
    const bool read = item->IsSubscribed() || item->Rating() != 0.5F || own.TotalStars() > 0 ||
                      own.Result() != HighScores::LevelResult{HighScores::NoTime, 0, HighScores::NoTime};
    // The answer is worked out before this, since the update gives the player stars and a result,
    // after which any record would seem to have been read.
    Require(ScoreIsKept(*item), "a score is kept");
    return read;
}

// One more file of object templates among the game's own, whose ids it may name and take.
bool FeedTemplates(std::string_view input) {
    const fs::path assets = Folders::Data() / "assets";
    // Removes the link to the models made by an earlier call, without following it into the game's
    // own folder.
    fs::remove_all(assets);
    fs::create_directories(assets);
    fs::copy(Folders::Assets() / "templates", assets / "templates", fs::copy_options::recursive);
    // The target is made absolute because a relative one would be resolved from the folder that
    // holds the link.
    fs::create_directory_symlink(fs::absolute(Folders::Assets() / "models"), assets / "models");
    Files::Write(assets / "templates" / "objects" / "more.json", input);

    std::unique_ptr<GamePrefabs> prefabs;
    // When the constructor throws, the pointer stays null and nothing below may use it.
    if (!Accepts<JsonError>([&] { prefabs = std::make_unique<GamePrefabs>(assets); }))
        return false;
    for (const auto& [id, made] : prefabs->LevelObjects()) {
        Require(prefabs->FindLevelObject(id) == made, "every template is found by its id");
        Require(made->Parameters.Width >= 1 && made->Parameters.Height >= 1, "a footprint covers a cell");
        // Water, flares and mist are the kinds that may do without a model.
        Require(made->Water || made->Flare || made->Mist || prefabs->Models.Has(made->Model), "a template has a model");
        Require(!made->City || !made->City->Upgrade || made->City->Upgrade->City, "a city grows into a city");
    }
    return true;
}

// The array has static storage, so the span returned by All stays valid for the whole run.
constexpr UntrustedInput Inputs[] = {
    {"bundle", FeedBundle},         {"preferences", FeedPreferences},    {"progress", FeedProgress},
    {"config", FeedConfig},         {"object-data", FeedObjectData},     {"histograms", FeedHistograms},
    {"promotions", FeedPromotions}, {"workshop-item", FeedWorkshopItem}, {"workshop-user", FeedWorkshopUser},
    {"templates", FeedTemplates},   {"model", ModelPack::FeedModel},     {"picture", ModelPack::FeedPicture},
};

}

std::span<const UntrustedInput> UntrustedInput::All() {
    return Inputs;
}

}
