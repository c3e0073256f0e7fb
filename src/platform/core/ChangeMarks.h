// Lets whoever keeps a copy of something hear that it changed, instead of comparing it with the copy in every frame.
// The thing holds `ChangeMarks`; each watcher links one `ChangeMark`, a flag of its own, which every change raises. The
// watcher lowers the flag itself once it has looked again.
#pragma once

namespace Branwick {

class ChangeMarks;

/// One watcher's link. It follows one thing at a time, and is neither copied nor moved, since that thing points at it.
class ChangeMark {
public:
    explicit ChangeMark(bool& flag) : _flag(&flag) {}
    ChangeMark(const ChangeMark&) = delete;
    ChangeMark& operator=(const ChangeMark&) = delete;
    ~ChangeMark() { Watch(nullptr); }

    /// Stops following what it followed before. Null follows nothing.
    void Watch(const ChangeMarks* source);
    const ChangeMarks* Watched() const { return _source; }

private:
    friend class ChangeMarks;

    bool* _flag;
    const ChangeMarks* _source = nullptr;
    ChangeMark* _previous = nullptr;
    ChangeMark* _next = nullptr;
};

/// What a watched thing holds. A copy starts without watchers, and an assignment keeps those it had, since they watch
/// the thing rather than its value, and raises them.
class ChangeMarks {
public:
    ChangeMarks() = default;
    ChangeMarks(const ChangeMarks&) {}
    ChangeMarks& operator=(const ChangeMarks& other) {
        if (&other != this)
            Raise();
        return *this;
    }
    ~ChangeMarks();

    void Raise() const {
        for (const ChangeMark* mark = _first; mark; mark = mark->_next)
            *mark->_flag = true;
    }

private:
    friend class ChangeMark;

    mutable ChangeMark* _first = nullptr;
};

}  // namespace Branwick
