#include "platform/io/Sandbox.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>

#include "platform/io/Files.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define BRANWICK_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define BRANWICK_SANITIZED 1
#endif
#endif

namespace Branwick {
namespace {

/// More than any model within the game's limits makes.
constexpr std::size_t MostReplyBytes = std::size_t{512} << 20;

enum class Outcome : char { Done, Refused, Failed };

void WriteAll(int pipe, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(pipe, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            _exit(1);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

/// The sanitizers keep more address space than any limit would leave, so under them only the work's own limits hold.
void LimitMemory([[maybe_unused]] std::size_t memory) {
#ifndef BRANWICK_SANITIZED
    std::size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const rlim_t most = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + memory;
    const rlimit limit{most, most};
    setrlimit(RLIMIT_AS, &limit);
#endif
}

[[noreturn]] void RunChild(const std::function<std::string()>& work, int pipe, std::size_t memory) {
    // A crash ends the copy at once, without the handlers of the game or of a test.
    for (const int signal : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT})
        std::signal(signal, SIG_DFL);
    LimitMemory(memory);
    Outcome outcome = Outcome::Done;
    std::string reply;
    try {
        reply = work();
    } catch (const FileError& error) {
        outcome = Outcome::Refused;
        reply = error.what();
    } catch (const std::exception& error) {
        outcome = Outcome::Failed;
        reply = error.what();
    } catch (...) {
        outcome = Outcome::Failed;
    }
    WriteAll(pipe, std::string_view(reinterpret_cast<const char*>(&outcome), 1));
    WriteAll(pipe, reply);
    _exit(0);
}

/// Everything the child writes until it closes the pipe; false when the time runs out or the reply grows too long.
bool ReadReply(int pipe, std::chrono::milliseconds time, std::string& reply) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + time;
    std::array<char, 1 << 16> buffer{};
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        pollfd waiting{.fd = pipe, .events = POLLIN, .revents = 0};
        const int ready = poll(&waiting, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        const ssize_t count = read(pipe, buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return true;
        if (reply.size() + static_cast<std::size_t>(count) > MostReplyBytes)
            return false;
        reply.append(buffer.data(), static_cast<std::size_t>(count));
    }
}

}  // namespace

std::string Sandbox::Run(const std::function<std::string()>& work, std::chrono::milliseconds time, std::size_t memory) {
    std::array<int, 2> pipe{};
    if (pipe2(pipe.data(), O_CLOEXEC) != 0)
        throw FileError(fmt::format("no reader can be started: {}", std::strerror(errno)));
    const pid_t child = fork();
    if (child < 0) {
        close(pipe[0]);
        close(pipe[1]);
        throw FileError(fmt::format("no reader can be started: {}", std::strerror(errno)));
    }
    if (child == 0) {
        close(pipe[0]);
        RunChild(work, pipe[1], memory);
    }
    close(pipe[1]);
    std::string reply;
    const bool answered = ReadReply(pipe[0], time, reply);
    close(pipe[0]);
    if (!answered)
        kill(child, SIGKILL);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }

    if (!answered)
        throw FileError(fmt::format("its reader took longer than {} seconds", time.count() / 1000.));
    if (WIFSIGNALED(status))
        throw FileError(fmt::format("its reader crashed ({})", strsignal(WTERMSIG(status))));
    if (reply.empty() || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw FileError("its reader failed");
    const auto outcome = static_cast<Outcome>(reply[0]);
    reply.erase(0, 1);
    if (outcome == Outcome::Refused)
        throw FileError(reply);
    if (outcome == Outcome::Failed)
        throw FileError("its reader failed: " + reply);
    return reply;
}

}  // namespace Branwick
