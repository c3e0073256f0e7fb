/*
 * Plays the part of the score server for the game under test. Environment variables direct the
 * game to it, one route takes scores in and the other serves the histograms. Accepted scores and
 * those entered by a test share one list behind a mutex, and the chart is worked out anew from a
 * copy of that list on each request.
 */
#include "support/scene/ScoresBackend.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "platform/io/Json.h"
#include "platform/io/JsonWriter.h"

namespace Branwick {
namespace {

constexpr std::int64_t Seed = 0x1234'5678'9ABC'DEF0;
constexpr int Bins = 10;

/// Written from docs/high-scores.md, and not shared with the game, so that the two check each other.
std::int64_t ExpectedTag(const Score& score) {
    std::int64_t tag = Seed ^ score.StarMask;
    for (std::size_t p = 0; p <= 100; ++p) {
        // The modulo repeats a short text: with the ID "ab", p = 3 picks the b. Neither text may
        // be empty, which Receive checks first.
        const std::int64_t pair = score.ID[p % score.ID.size()] * 256 + score.Level[p % score.Level.size()];
        // The remainder is taken before the shift, so at p = 50 the pair moves by 1 bit.
        tag ^= (pair << p % 49) ^ (score.Value >> p % 5) ^ (score.Funds >> p % 7) ^ (score.Realtime >> p % 12);
    }
    return tag;
}

void WriteHistogram(JsonWriter& json, const std::vector<Score>& scores, std::int64_t Score::*field,
                    const std::string& listName, const std::string& boundName) {
    const std::int64_t min = std::ranges::min(scores, {}, field).*field;
    // One above the highest value, so that this value still falls in the last bin and equal scores
    // do not divide by zero. For 10 and 29 the range is 20, and 29 lands in bin 19 * 10 / 20 = 9.
    const std::int64_t max = std::ranges::max(scores, {}, field).*field + 1;
    std::vector<int> bins(Bins);
    for (const Score& score : scores)
        ++bins[(score.*field - min) * Bins / (max - min)];
    json.List(listName, bins).Member("Min" + boundName, min).Member("Max" + boundName, max);
}

}

ScoresBackend::ScoresBackend() {
    setenv("BRANWICK_SCORES_HOST", _server.Host().c_str(), 1);
    setenv("BRANWICK_SCORES_SEED", std::to_string(Seed).c_str(), 1);
    _server.On("/hs", [this](const LoopbackServer::Request& request) { return Receive(request.Body); });
    _server.On("/histo", [this](const LoopbackServer::Request&) { return LoopbackServer::Reply{.Body = Chart()}; });
}

// The server is the last member declared and so is destroyed first, before the list and the mutex
// its handlers use.
ScoresBackend::~ScoresBackend() {
    unsetenv("BRANWICK_SCORES_HOST");
    unsetenv("BRANWICK_SCORES_SEED");
}

// Checks no tag, so a test can enter results without working one out.
void ScoresBackend::Add(Score score) {
    const std::lock_guard lock(_mutex);
    _scores.push_back(std::move(score));
}

std::vector<Score> ScoresBackend::Accepted() const {
    // The copy is made under the lock, so callers can go through it while more scores arrive.
    const std::lock_guard lock(_mutex);
    return _scores;
}

LoopbackServer::Reply ScoresBackend::Receive(const std::string& body) {
    const Json json = Json::Parse(body);
    const Score score{
        .ID = json.Get<std::string>("ID"),
        .Level = json.Get<std::string>("Level"),
        .Value = json.Get<std::int64_t>("Value"),
        .Funds = json.Get<std::int64_t>("Funds"),
        .Realtime = json.Get<std::int64_t>("Realtime"),
        .Hash = json.Get<std::int64_t>("Hash"),
        .SteamID = json.Get<std::string>("SteamID"),
        .StarMask = json.Get<int>("StarMask"),
    };
    // The order matters, since the tag cannot be computed for an empty ID or level.
    if (score.ID.empty() || score.Level.empty() || score.Hash != ExpectedTag(score))
        return {.Status = 403};
    // Add takes the lock itself, so it must not be held here.
    Add(score);
    return {};
}

std::string ScoresBackend::Chart() const {
    // A level appears only once it has a score, so WriteHistogram never gets an empty list.
    std::map<std::string, std::vector<Score>> byLevel;
    for (const Score& score : Accepted())
        byLevel[score.Level].push_back(score);

    JsonWriter json;
    json.BeginObject().Key("Levels").BeginArray();
    for (const auto& [level, scores] : byLevel) {
        json.BeginObject().Member("Level", level);
        WriteHistogram(json, scores, &Score::Value, "TimeHisto", "time");
        WriteHistogram(json, scores, &Score::Funds, "FundsHisto", "funds");
        WriteHistogram(json, scores, &Score::Realtime, "RealtimeHisto", "realtime");
        json.EndObject();
    }
    return json.EndArray().EndObject().Text();
}

}
