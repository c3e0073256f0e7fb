// Runs a reader of files from outside in a copy of this process. The libraries that read models have readers that a
// damaged file can crash or send round forever; in a copy, that ends the copy, and the game refuses the file. A file
// made to crash a reader may also be made to run code of its own, so the copy gives up every right before the work
// starts: it keeps its memory and the way to send its answer, and any other request of the system ends it.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace Branwick::Sandbox {

/// One piece of work in its copy of the process, which never blocks a frame: Poll() once a frame until it tells that
/// the work has ended. At most MostAtOnce copies run together; a job beyond them waits, and its time starts when its
/// copy does. Destroying a job ends its copy.
///
/// The time is processor time, which a reader takes alike on a machine that is busy and one that is idle; in all, a
/// copy may take WallPerProcessor times as long, as on a machine where others leave it a quarter of a processor.
///
/// The work may not log, draw, play, open files, or ask the system anything but memory: its copy has no other threads,
/// no descriptors, and ends once it returns.
class Job {
public:
    static constexpr int MostAtOnce = 4;
    static constexpr int WallPerProcessor = 4;
    using Work = std::function<std::string()>;
    /// Runs in the copy with this process's rights, to gather what the work needs, such as the bytes of files, without
    /// looking into them; returns the work, which then runs without those rights.
    using Preparation = std::function<Work()>;

    /// `memory` is how many bytes the copy may take beyond what this process holds when it starts.
    Job(Work work, std::chrono::milliseconds time, std::size_t memory);
    Job(Preparation prepare, std::chrono::milliseconds time, std::size_t memory);
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;
    ~Job();

    /// Moves the work on without waiting, and tells whether it has ended.
    bool Poll();
    /// Waits until it has ended, however many others run.
    void Wait();
    /// Once Poll() or Wait() has seen the end, and only once: what the work returned. Throws FileError with the work's
    /// own message when it throws one, and with the reason when it throws anything else, crashes, takes longer than its
    /// time or more than its memory, or asks for what it may not.
    std::string Take();

private:
    bool Start();
    /// Reads what has arrived, waiting at most `wait` for it; true once the copy has closed its end.
    bool Read(std::chrono::milliseconds wait);
    void Finish(bool answered);

    Preparation _prepare;
    std::chrono::milliseconds _time;
    std::size_t _memory;
    std::chrono::steady_clock::time_point _deadline;
    pid_t _child = -1;
    int _pipe = -1;
    std::string _reply;
    bool _tooLong = false;
    std::optional<std::string> _failure;
    bool _ended = false;
};

/// Runs the work to its end and returns what it returned; throws as Job::Take does.
std::string Run(const std::function<std::string()>& work, std::chrono::milliseconds time, std::size_t memory);

}  // namespace Branwick::Sandbox
