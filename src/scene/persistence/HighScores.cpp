/*
 * Keeps the player's bests in PersistentData and talks to the backend through coroutines that run
 * on one component kept across scenes. SendResult uploads a run as it was played and then merges
 * it into the stored bests. Load starts a download that repeats until a chart has been stored in
 * the map of histograms, and then raises HighscoresLoaded. That map is read and filled under
 * TopLock.
 */
#include "scene/persistence/HighScores.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "platform/core/BackgroundTask.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/io/Environment.h"
#include "platform/io/Http.h"
#include "platform/io/Json.h"
#include "scene/level/LevelLoader.h"
#include "scene/persistence/HistogramChart.h"
#include "scene/persistence/PersistentData.h"
#include "scene/persistence/Score.h"
#include "scene/vendors/Vendors.h"

namespace Branwick::inline Client {
namespace {

constexpr int BackendPort = 8080;
constexpr float RetrySeconds = 60;
constexpr std::string_view PlayerIdKey = "PlayerId";

Handle<HighScores> instance;
std::mutex TopLock;
std::map<std::string, LevelHisto> Histograms;
const ResetOnShutdown reset{[] { Histograms.clear(); }};

std::optional<std::string> BackendUrl(std::string_view path) {
    const std::string host = EnvironmentSetting("BRANWICK_SCORES_HOST");
    if (host.empty())
        return std::nullopt;
    // A bracketed IPv6 address without a port ends with ']', so its colons are not taken for the
    // start of a port and the default port is added.
    const bool hasPort = host.find(':') != std::string::npos && !host.ends_with(']');
    return hasPort ? fmt::format("http://{}{}", host, path) : fmt::format("http://{}:{}{}", host, BackendPort, path);
}

std::uint64_t TagSeed() {
    // A seed that is no number counts as 0.
    return ParseUInt64(EnvironmentSetting("BRANWICK_SCORES_SEED")).value_or(0);
}

std::string FundsKey(const std::string& levelId) {
    // One level takes three keys: for "s1/3" the time lies under "s1/3" itself, the funds under
    // "s1/3F" and the real time under "s1/3R". Changing a suffix would orphan the bests already
    // stored.
    return levelId + "F";
}

std::string RealtimeKey(const std::string& levelId) {
    return levelId + "R";
}

/// Some thirty numbers for each of a few hundred levels.
constexpr std::size_t ChartLimit = 1U << 20;

struct ReadChart {
    std::vector<LevelHisto> Chart;
    std::string Error;
};

// Runs in the background task, so a parse error is carried back as text and logged later by
// StoreHistograms.
ReadChart Read(const std::string& chartJson) {
    try {
        return {ReadHistogramChart(chartJson), ""};
    } catch (const JsonError& error) {
        return {{}, error.what()};
    }
}

bool StoreHistograms(const ReadChart& read) {
    if (!read.Error.empty()) {
        Log::Warning("{}", read.Error);
        return false;
    }
    const std::lock_guard lock(TopLock);
    // A later entry for the same level replaces an earlier one, and levels that the new chart
    // lacks keep their old histogram.
    for (const LevelHisto& histogram : read.Chart)
        Histograms[histogram.Level] = histogram;
    return true;
}

// The address is taken by value because the coroutine outlives the caller's string.
Routine Download(std::string url) {
    while (true) {
        HttpRequest request = HttpRequest::Get(url, {.MaxBodyBytes = ChartLimit});
        co_await request;
        if (request.Response().Error.empty()) {
            // A chart within the limit may still take longer to read than a frame lasts.
            BackgroundTask<ReadChart> reading([body = request.Response().Body] { return Read(body); });
            co_await reading;
            // Only a stored chart ends the loop. A failed request and an unreadable chart both
            // wait RetrySeconds and ask again.
            if (StoreHistograms(reading.Result()))
                break;
        } else {
            Log::Debug("The histograms: {}", request.Response().Error);
        }
        co_await RealSeconds(RetrySeconds);
    }
    HighScores::HighscoresLoaded.Raise();
}

// Both parameters are copies, as UploadScore has returned by the time the request is made. The
// response is not looked at.
Routine Upload(std::string url, Score score) {
    co_await NextFrame();
    HttpRequest request = HttpRequest::Post(url, score.ToJson());
    co_await request;
}

}

HighScores& HighScores::Instance() {
    return instance ? *instance : SceneObject::Create("HighScores").Add<HighScores>();
}

void HighScores::OnWake() {
    Object().KeepAcrossScenes();
    // Later calls of Instance find the component through this handle instead of making another.
    instance = this;
}

std::string HighScores::PlayerId() {
    std::string id = PersistentData::GetString(PlayerIdKey, "");
    if (id.empty()) {
        id = Random::Uuid();
        PersistentData::SetString(PlayerIdKey, id);
        // Saved at once, so that the next run finds the same id even if this one ends early.
        PersistentData::Save();
    }
    return id;
}

std::string HighScores::GetLevelId(std::string_view bundle, int index) {
    return fmt::format("{}/{}", bundle, index);
}

HighScores::LevelResult HighScores::GetBest(const std::string& levelId) {
    return {
        .Time = PersistentData::GetInt(levelId, NoTime),
        .Funds = PersistentData::GetInt(FundsKey(levelId), 0),
        .Realtime = PersistentData::GetInt(RealtimeKey(levelId), NoTime),
    };
}

void HighScores::DeleteBest(const std::string& levelId) {
    for (const std::string& key : {levelId, FundsKey(levelId), RealtimeKey(levelId)})
        PersistentData::Delete(key);
}

std::optional<LevelHisto> HighScores::GetHistogram(const std::string& levelId) {
    const std::lock_guard lock(TopLock);
    const auto found = Histograms.find(levelId);
    return found == Histograms.end() ? std::nullopt : std::optional(found->second);
}

HighScores::LevelResult HighScores::SendResult(const LevelResult& value, int starMask) {
    const GameRunParameters& run = LevelLoader::CurrentParameters();
    const std::string levelId = GetLevelId(run.Bundle, run.LevelIndex);
    // The backend gets the result of this run, not the merged bests.
    UploadScore(levelId, value, starMask);

    const LevelResult before = GetBest(levelId);
    // Each field is merged by itself: bests of 120 seconds and 500 funds with a run of 100 seconds
    // and 300 funds give 100 seconds and 500 funds.
    const LevelResult best{std::min(before.Time, value.Time), std::max(before.Funds, value.Funds),
                           std::min(before.Realtime, value.Realtime)};
    // Nothing is written or flushed unless at least one field improved.
    if (best != before) {
        PersistentData::SetInt(levelId, best.Time);
        PersistentData::SetInt(FundsKey(levelId), best.Funds);
        PersistentData::SetInt(RealtimeKey(levelId), best.Realtime);
        PersistentData::Save();
    }
    return best;
}

void HighScores::UploadScore(const std::string& level, const LevelResult& result, int starMask) {
    const std::optional<std::string> url = BackendUrl("/hs");
    if (!url)
        return;

    const bool onSteam = Vendors::Environment().Id() == Vendors::IdSteam;
    Score score{
        .ID = PlayerId(),
        .Level = level,
        .Value = result.Time,
        .Funds = result.Funds,
        .Realtime = result.Realtime,
        .SteamID = std::to_string(onSteam ? Vendors::Workshop().CurrentUserId() : 0),
        .StarMask = starMask,
    };
    // Comes after the other fields are filled in, since the hash is computed from the score
    // itself.
    score.Hash = score.ComputeHash(TagSeed());
    Instance().StartRoutine(Upload(*url, score));
}

void HighScores::Load() {
    const std::optional<std::string> url = BackendUrl("/histo");
    // The handle tells whether a download is still running; once it has finished, another call
    // fetches the chart again. Without a backend the component is not even made.
    if (url && !Instance()._download.IsRunning())
        Instance()._download = Instance().StartRoutine(Download(*url));
}

}
