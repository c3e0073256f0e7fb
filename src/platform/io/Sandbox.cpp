#include "platform/io/Sandbox.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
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

[[noreturn]] void RunChild(const std::function<std::string()>& work, int pipe, std::size_t memory, pid_t parent) {
    // A game that is killed or crashes never gives up its copies, and one sent round forever would run on alone.
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent)
        _exit(1);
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

int running = 0;

}  // namespace

Sandbox::Job::Job(std::function<std::string()> work, std::chrono::milliseconds time, std::size_t memory)
    : _work(std::move(work)), _time(time), _memory(memory) {}

Sandbox::Job::~Job() {
    if (_child < 0 || _ended)
        return;
    kill(_child, SIGKILL);
    Finish(false);
}

bool Sandbox::Job::Start() {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) {
        _failure = fmt::format("no reader can be started: {}", std::strerror(errno));
        _ended = true;
        return false;
    }
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child < 0) {
        close(ends[0]);
        close(ends[1]);
        _failure = fmt::format("no reader can be started: {}", std::strerror(errno));
        _ended = true;
        return false;
    }
    if (child == 0) {
        close(ends[0]);
        RunChild(_work, ends[1], _memory, parent);
    }
    close(ends[1]);
    // The frame only ever asks what has arrived.
    fcntl(ends[0], F_SETFL, fcntl(ends[0], F_GETFL) | O_NONBLOCK);
    _child = child;
    _pipe = ends[0];
    _deadline = std::chrono::steady_clock::now() + _time;
    ++running;
    return true;
}

bool Sandbox::Job::Read(std::chrono::milliseconds wait) {
    std::array<char, 1 << 16> buffer{};
    pollfd waiting{.fd = _pipe, .events = POLLIN, .revents = 0};
    const int ready = poll(&waiting, 1, static_cast<int>(wait.count()));
    if (ready <= 0)
        return false;
    for (;;) {
        const ssize_t count = read(_pipe, buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return false;
        if (count == 0)
            return true;
        if (_reply.size() + static_cast<std::size_t>(count) > MostReplyBytes) {
            _tooLong = true;
            return true;
        }
        _reply.append(buffer.data(), static_cast<std::size_t>(count));
    }
}

bool Sandbox::Job::Poll() {
    if (_ended)
        return true;
    if (_child < 0 && (running >= MostAtOnce || !Start()))
        return _ended;
    if (Read(std::chrono::milliseconds(0)))
        Finish(!_tooLong);
    else if (std::chrono::steady_clock::now() >= _deadline)
        Finish(false);
    return _ended;
}

void Sandbox::Job::Wait() {
    if (_ended || (_child < 0 && !Start()))
        return;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(_deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return Finish(false);
        if (Read(left))
            return Finish(!_tooLong);
    }
}

void Sandbox::Job::Finish(bool answered) {
    _ended = true;
    close(_pipe);
    _pipe = -1;
    if (!answered)
        kill(_child, SIGKILL);
    int status = 0;
    while (waitpid(_child, &status, 0) < 0 && errno == EINTR) {
    }
    --running;

    if (!answered)
        _failure = fmt::format("its reader took longer than {} seconds", _time.count() / 1000.);
    else if (WIFSIGNALED(status))
        _failure = fmt::format("its reader crashed ({})", strsignal(WTERMSIG(status)));
    else if (_reply.empty() || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        _failure = "its reader failed";
    if (_failure)
        _reply.clear();
}

std::string Sandbox::Job::Take() {
    if (!_ended)
        throw FileError("its reader has not finished");
    if (_failure)
        throw FileError(*_failure);
    const auto outcome = static_cast<Outcome>(_reply[0]);
    std::string answer = _reply.substr(1);
    if (outcome == Outcome::Refused)
        throw FileError(answer);
    if (outcome == Outcome::Failed)
        throw FileError("its reader failed: " + answer);
    return answer;
}

std::string Sandbox::Run(const std::function<std::string()>& work, std::chrono::milliseconds time, std::size_t memory) {
    Job job(work, time, memory);
    job.Wait();
    return job.Take();
}

}  // namespace Branwick
