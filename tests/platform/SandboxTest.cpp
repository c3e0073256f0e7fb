#include "platform/io/Sandbox.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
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
         "its reader took longer than"},
        // Code that a hostile file got the reader to run may use no right of the player's.
        {"opens a file", [] { return std::to_string(open("/etc/passwd", O_RDONLY)); }, "its reader was stopped"},
        {"connects",
         [] {
             const int way = socket(AF_INET, SOCK_STREAM, 0);
             const sockaddr_in loopback{
                 .sin_family = AF_INET, .sin_port = htons(80), .sin_addr = {htonl(INADDR_LOOPBACK)}};
             return std::to_string(connect(way, reinterpret_cast<const sockaddr*>(&loopback), sizeof loopback));
         },
         "its reader was stopped"},
        {"starts a program",
         [] {
             execl("/bin/true", "true", nullptr);
             return std::string("started");
         },
         "its reader was stopped"},
        {"signals the game", [] { return std::to_string(kill(getppid(), SIGTERM)); }, "its reader was stopped"},
        {"writes where the game wrote",
         [] { return write(STDERR_FILENO, "x", 1) < 0 ? std::string("an\0swer", 7) : "written"; }, nullptr},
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

// What the work needs from the disk is gathered first, with the game's rights; the work itself has none, not even the
// descriptors that the game or the gathering held.
TEST(SandboxTest, TheWorkHasOnlyWhatWasGatheredForIt) {
    std::array<int, 2> held{};
    ASSERT_EQ(pipe2(held.data(), O_NONBLOCK), 0);
    Sandbox::Job job(
        [&] {
            std::array<char, 5> start{};
            const int file = open("/etc/passwd", O_RDONLY);
            const bool gathered = file >= 0 && read(file, start.data(), start.size()) == 5;
            return Sandbox::Job::Work([&, gathered, start] {
                const bool written = write(held[1], "x", 1) == 1;
                return fmt::format("{} {}", gathered ? std::string(start.data(), 4) : "nothing",
                                   written ? "written" : "closed");
            });
        },
        2s, 64U << 20);
    job.Wait();
    EXPECT_EQ(job.Take(), "root closed");
    char sent = 0;
    EXPECT_EQ(read(held[0], &sent, 1), -1);
    close(held[0]);
    close(held[1]);
}

// The time is counted on the processor's clock of the copy, so that a machine busy with other work, which leaves the
// copy less of each second, does not make a model fail that an idle one reads; once it has run out, the system ends
// the copy.
TEST(SandboxTest, TheTimeIsTheCopysOwnProcessorTime) {
    Sandbox::Job job(
        [] {
            itimerval left{};
            getitimer(ITIMER_PROF, &left);
            const long micros = left.it_value.tv_sec * 1'000'000L + left.it_value.tv_usec;
            return Sandbox::Job::Work([micros] { return std::to_string(micros); });
        },
        1500ms, 64U << 20);
    job.Wait();
    const long left = std::stol(job.Take());
    EXPECT_GT(left, 750'000);
    // The system rounds it up to its own tick.
    EXPECT_LT(left, 1'600'000);

    try {
        Sandbox::Run(
            []() -> std::string {
                std::raise(SIGPROF);
                return "";
            },
            200ms, 64U << 20);
        ADD_FAILURE() << "the copy went on";
    } catch (const FileError& error) {
        EXPECT_STREQ(error.what(), "its reader took longer than 0.2 seconds of processor time");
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

// A game that is killed while a reader is sent round forever never gets to end it, so the reader ends with the game.
TEST(SandboxTest, AReaderDoesNotOutliveTheGame) {
    std::array<int, 2> ends{};
    ASSERT_EQ(pipe(ends.data()), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        Sandbox::Job job(
            [&] {
                const pid_t reader = getpid();
                (void)!write(ends[1], &reader, sizeof reader);
                return Sandbox::Job::Work([]() -> std::string {
                    for (;;)
                        asm volatile("");
                });
            },
            60s, 64U << 20);
        job.Poll();
        std::this_thread::sleep_for(60s);
        _exit(0);
    }
    pid_t reader = 0;
    ASSERT_EQ(read(ends[0], &reader, sizeof reader), static_cast<ssize_t>(sizeof reader));
    close(ends[0]);
    close(ends[1]);
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);

    // Gone, or dead and waiting for whoever took it over to be told.
    const auto ended = [&] {
        int pid = 0;
        std::string name;
        char state = 0;
        std::ifstream(fmt::format("/proc/{}/stat", reader)) >> pid >> name >> state;
        return state == 0 || state == 'Z' || state == 'X';
    };
    for (int i = 0; i < 500 && !ended(); ++i)
        std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(ended());
    if (!ended())
        kill(reader, SIGKILL);
}

}  // namespace
}  // namespace Branwick
