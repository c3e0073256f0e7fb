/*
 * Runs results through the best score store, its upload and the download of histograms, with a
 * local backend in place of the real one. The current level comes from the run parameters, so they
 * are set before a result is sent. Uploads and downloads finish in later frames, so the tests step
 * until a condition holds.
 */
#include "scene/persistence/HighScores.h"

#include "platform/core/Clock.h"
#include "platform/io/Preferences.h"
#include "scene/level/LevelLoader.h"
#include "support/RuntimeTest.h"
#include "support/StepWhileWaiting.h"
#include "support/scene/ScoresBackend.h"

namespace Branwick {
namespace {

using HighScoresTest = RuntimeTest;
using Result = HighScores::LevelResult;

// Bundle and index together form the level's key: "s1" and 12 give "s1/12".
void RunLevel(std::string bundle, int index) {
    GameRunParameters run;
    run.Bundle = std::move(bundle);
    run.LevelIndex = index;
    LevelLoader::SetCurrentParameters(run);
}

TEST_F(HighScoresTest, BestsMergeFieldByFieldAndOutliveTheRun) {
    RunLevel("s1", 12);
    // A level without a result has the worst values as its best: 59999 for both times and 0 for
    // funds.
    EXPECT_EQ(HighScores::GetBest("s1/12"), (Result{59999, 0, 59999}));
    EXPECT_EQ(HighScores::SendResult({100, 5000, 130}, 53), (Result{100, 5000, 130}));
    // Each field keeps its own best: 90 beats 100, but 5000 funds and a real time of 130 stand
    // from the first result.
    EXPECT_EQ(HighScores::SendResult({90, 4000, 140}, 53), (Result{90, 5000, 130}));
    const std::string player = HighScores::PlayerId();
    // After the shutdown, the bests and the player id have to come from what was stored.
    Runtime::Shutdown();

    EXPECT_EQ(HighScores::GetBest("s1/12"), (Result{90, 5000, 130}));
    EXPECT_EQ(Preferences::GetInt("s1/12F"), 5000);
    EXPECT_EQ(Preferences::GetInt("s1/12R"), 130);
    EXPECT_EQ(HighScores::PlayerId(), player);
    EXPECT_EQ(player.size(), 36u);
}

TEST_F(HighScoresTest, EveryResultIsUploadedWithATagTheBackendAcceptsAndComesBackInAHistogram) {
    ScoresBackend backend;
    RunLevel("dlc1s2", 3);
    HighScores::SendResult({100, 5000, 130}, 53);
    // Worse than the first result in every field, yet it is uploaded too, which gives the
    // histogram its second entry.
    HighScores::SendResult({200, -40, 260}, 53);
    ASSERT_TRUE(StepWhileWaitingFor([&] { return backend.Accepted().size() == 2; }));
    EXPECT_EQ(backend.Accepted()[0].ID, HighScores::PlayerId());
    EXPECT_EQ(backend.Accepted()[0].SteamID, "0");

    bool loaded = false;
    const Subscription subscription = HighScores::HighscoresLoaded.Subscribe([&] { loaded = true; });
    HighScores::Load();
    ASSERT_TRUE(StepWhileWaitingFor([&] { return loaded; }));
    const LevelHisto histogram = HighScores::GetHistogram("dlc1s2/3").value();
    // The two times, 100 and 200, land in the first and the last of ten bins.
    EXPECT_EQ(histogram.TimeHisto, (std::vector<std::int64_t>{1, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(histogram.Minfunds, -40);
    // The upper bound lies one above the largest real time, 260, while the lower bound of funds is
    // the smallest value itself.
    EXPECT_EQ(histogram.Maxrealtime, 261);
}

TEST_F(HighScoresTest, TheTagChangesWithTheLowestBitOfEveryField) {
    const Score honest{.ID = "abc", .Level = "s1/0", .Value = 100, .Funds = 5000, .Realtime = 130, .StarMask = 52};
    std::vector<Score> edited(6, honest);
    // Each copy differs from the honest score in one field and by one, such as 52 to 53 in the
    // star mask, and all are hashed with the same argument.
    ++edited[0].ID[0];
    ++edited[1].Level[3];
    ++edited[2].Value;
    ++edited[3].Funds;
    ++edited[4].Realtime;
    ++edited[5].StarMask;
    for (const Score& score : edited)
        EXPECT_NE(score.ComputeHash(7), honest.ComputeHash(7)) << score.ToJson();
}

TEST_F(HighScoresTest, OneRoutineRetriesEachMinuteAndSkipsIncompleteEntries) {
    ScoresBackend backend;
    LoopbackServer& server = backend.Server();
    // The answer is not JSON, so the first download fails and the routine has to wait for its
    // retry.
    server.Serve("/histo", "<html>");
    // The retry must come even while game time stands still.
    Clock::SetTimeScale(0);
    HighScores::Load();
    HighScores::Load();
    ASSERT_TRUE(StepWhileWaitingFor([&] { return WasLogged("The downloaded histograms"); }));
    // A call during the wait must not start a second request, which the count after 59 seconds
    // confirms.
    HighScores::Load();

    const std::string ten = "[1,2,3,4,5,6,7,8,9,10]";
    // Of the four entries one is null, one has no level, one has a single funds bin instead of
    // ten, and the last is complete.
    server.Serve("/histo", fmt::format(R"({{"Levels":[null,
        {{"TimeHisto":{0},"FundsHisto":{0},"RealtimeHisto":{0}}},
        {{"Level":"short","TimeHisto":{0},"FundsHisto":[1],"RealtimeHisto":{0}}},
        {{"Level":"good","TimeHisto":{0},"FundsHisto":{0},"RealtimeHisto":{0}}}]}})",
                                       ten));
    StepSeconds(59);
    EXPECT_EQ(server.Requests("/histo").size(), 1u);
    StepSeconds(2);
    ASSERT_TRUE(StepWhileWaitingFor([] { return HighScores::GetHistogram("good").has_value(); }));
    EXPECT_FALSE(HighScores::GetHistogram("short") || HighScores::GetHistogram(""));
    // Once a download has succeeded, another minute passes without a third request.
    StepSeconds(61);
    EXPECT_EQ(server.Requests("/histo").size(), 2u);
}

}
}
