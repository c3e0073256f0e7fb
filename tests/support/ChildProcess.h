// Runs a test's work in a copy of its process, as another copy of the game would run beside it, and hands back what
// the work said. The model readers' sandbox forbids files and so cannot serve for this.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace Branwick {

class ChildProcess {
public:
    explicit ChildProcess(const std::function<std::string()>& work) {
        int ends[2];
        if (pipe(ends) != 0)
            throw std::runtime_error("no pipe");
        _pid = fork();
        if (_pid == 0) {
            close(ends[0]);
            std::string said;
            try {
                said = work();
            } catch (...) {
                said = "threw";
            }
            const ssize_t written = write(ends[1], said.data(), said.size());
            _exit(written == static_cast<ssize_t>(said.size()) ? 0 : 1);
        }
        close(ends[1]);
        _pipe = ends[0];
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() { Said(); }

    bool HasEnded() {
        if (!_ended && _pid > 0 && waitpid(_pid, nullptr, WNOHANG) == _pid)
            _ended = true;
        return _ended;
    }

    /// Waits for the copy to end.
    std::string Said() {
        if (_pid <= 0)
            return _said;
        char buffer[256];
        for (ssize_t read = 0; (read = ::read(_pipe, buffer, sizeof buffer)) > 0;)
            _said.append(buffer, static_cast<std::size_t>(read));
        close(_pipe);
        if (!_ended)
            waitpid(_pid, nullptr, 0);
        _pid = -1;
        return _said;
    }

private:
    pid_t _pid = -1;
    bool _ended = false;
    int _pipe = -1;
    std::string _said;
};

}
