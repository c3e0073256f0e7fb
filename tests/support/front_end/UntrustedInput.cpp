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
    return Accepts<FileError>([&] { read = Accepts<JsonError>([&] { Content::Read(Bundle(file)); }); }) && read;
}

// Checksums keep nearly all damage away from a bundle's record, so other input is packed as the record of a sound one.
bool FeedBundle(std::string_view input) {
    const fs::path file = Folders::Data() / "bundle";
    if (input.starts_with("PK"))
        Files::Write(file, input);
    else
        Bundle::Write(file, {{"record", {input.begin(), input.end()}}, {"level", {1, 2, 3}}});
    return Holds<SeasonBundleInfo>(file) || Holds<SeaonBundleLevels>(file);
}

bool FeedPreferences(std::string_view input) {
    const fs::path file = Folders::Data() / "preferences.json";
    const fs::path setAside = Folders::Data() / "preferences.json.damaged-1";
    fs::remove(setAside);
    Files::Write(file, input);

    const auto values = [] {
        return std::tuple(Preferences::GetInt("i"), Preferences::GetFloat("f"), Preferences::GetString("s"));
    };
    const auto before = values();
    const bool refused = Files::Exists(setAside);
    Require(!refused || Files::ReadText(setAside) == input, "damaged preferences are kept as they were");

    Preferences::SetInt("changed", ~Preferences::GetInt("changed"));
    Preferences::Close();
    Require(values() == before && Preferences::Has("changed"), "saved preferences can be read again");
    return !refused;
}

bool FeedProgress(std::string_view input) {
    fs::remove(Folders::Data() / "preferences.json");
    PersistentData::SetString(SavedData::DefaultSlot, input);

    SavedData progress = SavedData::Load();
    for (const LevelStarsAmount& stars : progress.StarsData)
        progress.GetStarsCount(stars.Bundle, stars.Index);
    progress.SetStarsAmount("s1", 0, 3, true, false);
    progress.Commit();
    Preferences::Close();

    const SavedData reloaded = SavedData::Load();
    Require(reloaded.AvailableLevels == progress.AvailableLevels && reloaded.GetTotalStarsCount("s1", 0) == 4 &&
                reloaded.GetTotalStarsAndLevels().Stars == progress.GetTotalStarsAndLevels().Stars,
            "committed progress can be read again");
    return !Preferences::Has(fmt::format("{}.Unreadable1", SavedData::DefaultSlot));
}

// A refused file changes nothing, which shows in the price of rails.
bool FeedConfig(std::string_view input) {
    GameConfiguration settings;
    settings.OverwriteFromJson(input);
    for (const int age : {0, 1, 6}) {
        const EngineParameters engine{.Generation = age, .Upgrade = age, .Acceleration = 8};
        Require(settings.GetEnginePrice(engine) >= 0 && settings.GetRepairPrice(engine) >= 0,
                "nobody is paid for buying or mending an engine");
        const int vagons = settings.GetMaxVagons(engine);
        Require(vagons >= 0 && vagons <= GameConfiguration::MaxVagons, "an engine pulls a bounded number of wagons");
        Require(settings.GetEngineDeceleration(engine, vagons) > 0, "a train can stop");
    }
    Require(settings.RailsRefund >= 0 && settings.RailsRefund <= settings.RailsCost,
            "demolishing track pays back no more than it cost");
    Require(std::ranges::all_of(settings.ResourceReward, [](int reward) { return reward >= 0; }),
            "no delivery costs money");
    return settings.RailsCost != GameConfiguration().RailsCost;
}

bool FeedObjectData(std::string_view input) {
    LevelObjectParameters parameters;
    if (!Accepts<std::invalid_argument>([&] { parameters = LevelObjectParameters::Parse(input); }))
        return false;
    Require(LevelObjectParameters::Parse(parameters.ToString()) == parameters, "saved parameters can be read again");
    return true;
}

bool FeedHistograms(std::string_view input) {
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

constexpr UntrustedInput Inputs[] = {
    {"bundle", FeedBundle},         {"preferences", FeedPreferences}, {"progress", FeedProgress},
    {"config", FeedConfig},         {"object-data", FeedObjectData},  {"histograms", FeedHistograms},
    {"promotions", FeedPromotions},
};

}

std::span<const UntrustedInput> UntrustedInput::All() {
    return Inputs;
}

}
