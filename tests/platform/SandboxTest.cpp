#include "platform/io/Sandbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/io/Files.h"

namespace Branwick {
namespace {

using namespace std::chrono_literals;

TEST(SandboxTest, ReturnsTheAnswerOrRefusesWithTheReasonWhateverTheWorkDoes) {
    const struct {
        const char* Case;
        std::function<std::string()> Work;
        const char* Refusal;
    } cases[] = {
        {"answers", [] { return std::string("an\0swer", 7); }, nullptr},
        {"refuses", []() -> std::string { throw FileError("model.obj: no"); }, "model.obj: no"},
        {"throws", []() -> std::string { throw std::out_of_range("index"); }, "its reader failed: index"},
        {"crashes",
         []() -> std::string {
             std::raise(SIGSEGV);
             return "";
         },
         "its reader crashed"},
        {"never ends",
         []() -> std::string {
             for (;;)
                 asm volatile("");
         },
         "its reader took longer than 0.2 seconds"},
    };
    const auto expect = [](const char* refusal, const std::function<std::string()>& take) {
        try {
            EXPECT_EQ(take(), std::string("an\0swer", 7));
            EXPECT_FALSE(refusal);
        } catch (const FileError& error) {
            ASSERT_TRUE(refusal) << error.what();
            EXPECT_TRUE(std::string_view(error.what()).starts_with(refusal)) << error.what();
        }
    };
    for (const auto& [name, work, refusal] : cases) {
        SCOPED_TRACE(name);
        expect(refusal, [&] { return Sandbox::Run(work, 200ms, 64U << 20); });
    }

    // Polled together, as the frame polls them, more jobs than may run at once: those beyond wait their turn, and
    // each still gets its own time.
    std::vector<std::unique_ptr<Sandbox::Job>> jobs;
    for (int round = 0; round < 2; ++round)
        for (const auto& entry : cases)
            jobs.push_back(std::make_unique<Sandbox::Job>(entry.Work, 200ms, 64U << 20));
    static_assert(std::size(cases) * 2 > Sandbox::Job::MostAtOnce);
    while (!std::ranges::all_of(jobs, [](const auto& job) { return job->Poll(); })) {
    }
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        SCOPED_TRACE(cases[i % std::size(cases)].Case);
        expect(cases[i % std::size(cases)].Refusal, [&] { return jobs[i]->Take(); });
    }
}

// A job that is given up, or has ended, makes room for another: otherwise a level closed while its models were read
// would leave later ones waiting for ever.
TEST(SandboxTest, JobsThatEndOrAreGivenUpMakeRoomForOthers) {
    const auto spin = []() -> std::string {
        for (;;)
            asm volatile("");
    };
    const auto answer = [] { return std::string("an\0swer", 7); };
    {
        std::vector<std::unique_ptr<Sandbox::Job>> given;
        for (int i = 0; i < Sandbox::Job::MostAtOnce; ++i)
            EXPECT_FALSE(given.emplace_back(std::make_unique<Sandbox::Job>(spin, 60s, 64U << 20))->Poll());
    }
    for (int i = 0; i < Sandbox::Job::MostAtOnce * 2; ++i) {
        Sandbox::Job job(answer, 60s, 64U << 20);
        while (!job.Poll()) {
        }
        EXPECT_EQ(job.Take(), answer());
    }
}

}  // namespace
}  // namespace Branwick
