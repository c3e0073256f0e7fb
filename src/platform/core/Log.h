// The log, and the net that keeps an exception in one callback from ending the game. Safe on any thread.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>
#include <utility>

namespace Branwick {
namespace Log {

/// Debug lines are printed only when the setting BRANWICK_LOG is "debug".
enum class Level { Debug, Info, Warning, Error, Exception };

void Write(Level level, std::string_view line);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Logs the exception being handled as one that nobody expected.
void CurrentException(std::string_view place);

/// The listener hears every line, at every level.
void SetListener(std::function<void(Level, std::string_view)> listener);

}

/// Runs the action; an exception that leaves it is logged with the place. Returns whether it ran through.
template <class Action>
bool Guarded(std::string_view place, Action&& action) {
    try {
        std::forward<Action>(action)();
        return true;
    } catch (...) {
        Log::CurrentException(place);
        return false;
    }
}

}
