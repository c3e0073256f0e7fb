#include "platform/io/Sandbox.h"

#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <vector>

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

#if defined(__x86_64__)
constexpr std::uint32_t Architecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr std::uint32_t Architecture = AUDIT_ARCH_AARCH64;
#else
#error "the reader's filter knows the system calls of x86-64 and AArch64 only"
#endif

/// The filter's program: a request in another architecture's numbering, or one that is not on the list, ends the copy
/// at once. The list is what memory, the answer and the end need, and what an abort takes to end the copy itself; a
/// reader that tries to open, connect, start a program or signal another is stopped before the system acts.
std::vector<sock_filter> Filter(pid_t self) {
    constexpr std::uint32_t Allowed[] = {
        SYS_write,         SYS_writev,       SYS_brk,         SYS_mmap,           SYS_munmap,     SYS_mremap,
        SYS_mprotect,      SYS_madvise,      SYS_futex,       SYS_exit,           SYS_exit_group, SYS_rt_sigreturn,
        SYS_clock_gettime, SYS_gettimeofday, SYS_sched_yield, SYS_rt_sigprocmask, SYS_getpid,     SYS_gettid,
    };
    const auto load = [](std::size_t offset) -> sock_filter {
        return BPF_STMT(BPF_LD | BPF_W | BPF_ABS, static_cast<std::uint32_t>(offset));
    };
    const auto unless = [](std::uint32_t value, std::uint8_t skip) -> sock_filter {
        return BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, value, 0, skip);
    };
    const sock_filter allow = BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW);
    const sock_filter stop = BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS);

    std::vector<sock_filter> program{
        load(offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, Architecture, 1, 0),
        stop,
        load(offsetof(seccomp_data, nr)),
    };
    for (const std::uint32_t call : Allowed) {
        program.push_back(unless(call, 1));
        program.push_back(allow);
    }
#ifdef BRANWICK_SANITIZED
    // The sanitizers check whether memory can be read by writing it into a pipe of their own, which they then close,
    // and give up their signal stack on the way out.
    for (const std::uint32_t call : {SYS_pipe2, SYS_close, SYS_sigaltstack}) {
        program.push_back(unless(call, 1));
        program.push_back(allow);
    }
#endif
    // A signal only to this copy itself: the first argument, all 64 bits of it, is its own process.
    program.push_back(unless(SYS_tgkill, 5));
    program.push_back(load(offsetof(seccomp_data, args)));
    program.push_back(unless(static_cast<std::uint32_t>(self), 3));
    program.push_back(load(offsetof(seccomp_data, args) + sizeof(std::uint32_t)));
    program.push_back(unless(0, 1));
    program.push_back(allow);
    program.push_back(stop);
    return program;
}

/// After this, the copy holds only the answer's end of the pipe, and may only use memory, write and end.
void GiveUpRights(int pipe) {
    std::vector<sock_filter> program = Filter(getpid());
    const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
    const auto closeAll = [](int first, int last) {
        return first > last ||
               syscall(SYS_close_range, static_cast<unsigned>(first), static_cast<unsigned>(last), 0) == 0;
    };
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || !closeAll(0, pipe - 1) ||
        !closeAll(pipe + 1, std::numeric_limits<int>::max()) ||
        syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &filter) != 0)
        _exit(1);
}

/// The kernel ends the copy once it has spent that much processor time, counted finely, unlike a limit of resources.
void LimitProcessorTime(std::chrono::milliseconds time) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(time);
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(time - seconds);
    const itimerval timer{.it_interval = {}, .it_value = {.tv_sec = seconds.count(), .tv_usec = micros.count()}};
    if (setitimer(ITIMER_PROF, &timer, nullptr) != 0)
        _exit(1);
}

[[noreturn]] void RunChild(const Sandbox::Job::Preparation& prepare, int pipe, std::size_t memory,
                           std::chrono::milliseconds time, pid_t parent) {
    // A game that is killed or crashes never gives up its copies, and one sent round forever would run on alone.
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent)
        _exit(1);
    // A crash ends the copy at once, without the handlers of the game or of a test.
    for (const int signal : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGPROF})
        std::signal(signal, SIG_DFL);
    LimitMemory(memory);
    LimitProcessorTime(time);
    Outcome outcome = Outcome::Done;
    std::string reply;
    try {
        const Sandbox::Job::Work work = prepare();
        GiveUpRights(pipe);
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

Sandbox::Job::Job(Work work, std::chrono::milliseconds time, std::size_t memory)
    : Job([work = std::move(work)] { return work; }, time, memory) {}

Sandbox::Job::Job(Preparation prepare, std::chrono::milliseconds time, std::size_t memory)
    : _prepare(std::move(prepare)), _time(time), _memory(memory) {}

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
        RunChild(_prepare, ends[1], _memory, _time, parent);
    }
    close(ends[1]);
    // The frame only ever asks what has arrived.
    fcntl(ends[0], F_SETFL, fcntl(ends[0], F_GETFL) | O_NONBLOCK);
    _child = child;
    _pipe = ends[0];
    _deadline = std::chrono::steady_clock::now() + _time * WallPerProcessor;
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
        _failure = fmt::format("its reader took longer than {} seconds", (_time * WallPerProcessor).count() / 1000.);
    else if (WIFSIGNALED(status) && WTERMSIG(status) == SIGPROF)
        _failure = fmt::format("its reader took longer than {} seconds of processor time", _time.count() / 1000.);
    else if (WIFSIGNALED(status) && WTERMSIG(status) == SIGSYS)
        _failure = "its reader was stopped: it asked for what a reader may not do";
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
    if (_reply.empty())
        throw FileError("its reader's answer was taken before");
    // A model's answer may take a hundred megabytes or more, which are not copied.
    const auto outcome = static_cast<Outcome>(_reply[0]);
    std::string answer = std::move(_reply);
    answer.erase(0, 1);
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
