// The player's best results on this device, and the exchange with the high-score backend: results go up, the
// world's histograms come down. The backend is the setting BRANWICK_SCORES_HOST ("host" for port 8080, or
// "host:port"); without it nothing is sent or fetched.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace Branwick::inline Client {

/// How many players' results fall into each of the equal bins between a minimum and a maximum.
struct LevelHisto {
    /// Every histogram that HighScores hands out has at least this many bins.
    static constexpr std::size_t BinCount = 10;

    std::string Level;
    std::vector<std::int64_t> TimeHisto;
    std::vector<std::int64_t> FundsHisto;
    std::vector<std::int64_t> RealtimeHisto;
    std::int64_t Mintime = 0;
    std::int64_t Maxtime = 0;
    std::int64_t Minfunds = 0;
    std::int64_t Maxfunds = 0;
    std::int64_t Minrealtime = 0;
    std::int64_t Maxrealtime = 0;
};

class HighScores final : public Component {
public:
    /// The best time of a level that has no result.
    static constexpr int NoTime = 59999;

    /// Times are whole seconds.
    struct LevelResult {
        int Time = 0;
        int Funds = 0;
        int Realtime = 0;

        bool operator==(const LevelResult&) const = default;
    };

    /// Raised when downloaded histograms have been stored.
    static inline Event<> HighscoresLoaded;

    /// Made on demand, and kept across scenes.
    static HighScores& Instance();
    /// Made on demand, and kept for good.
    static std::string PlayerId();

    static std::string GetLevelId(std::string_view bundle, int index);
    /// Each field is the best of its kind, so they may come from different runs.
    static LevelResult GetBest(const std::string& levelId);
    /// Without saving.
    static void DeleteBest(const std::string& levelId);
    static std::optional<LevelHisto> GetHistogram(const std::string& levelId);

    /// Uploads a result of the running level, and returns the bests with it merged in.
    static LevelResult SendResult(const LevelResult& value, int starMask);
    /// Tried once; a failure is silent.
    static void UploadScore(const std::string& level, const LevelResult& result, int starMask);

    /// Starts the download of the histograms unless it is under way. It is tried every minute until it succeeds.
    static void Load();

private:
    void OnWake() override;

    RoutineHandle _download;
};

}
