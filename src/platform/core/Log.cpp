#include "platform/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <cstdlib>
#include <mutex>

namespace Branwick::Log {
namespace {

struct Output {
    Output() {
        const char* setting = std::getenv("BRANWICK_LOG");
        Console.set_level(setting && std::string_view(setting) == "debug" ? spdlog::level::debug : spdlog::level::info);
        Console.set_pattern("%T %l: %v");
    }

    std::mutex Lock;
    spdlog::logger Console{"branwick", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    std::function<void(Level, std::string_view)> Listener;
};

Output& TheOutput() {
    static Output output;
    return output;
}

}

void Write(Level level, std::string_view line) {
    using namespace spdlog::level;
    constexpr level_enum Severity[] = {debug, info, warn, err, err};

    Output& output = TheOutput();
    const std::lock_guard lock(output.Lock);
    output.Console.log(Severity[static_cast<int>(level)], line);
    if (output.Listener)
        output.Listener(level, line);
}

void CurrentException(std::string_view place) {
    try {
        throw;
    } catch (const std::exception& exception) {
        Write(Level::Exception, fmt::format("{}: {}", place, exception.what()));
    } catch (...) {
        Write(Level::Exception, fmt::format("{}: unknown exception", place));
    }
}

void SetListener(std::function<void(Level, std::string_view)> listener) {
    const std::lock_guard lock(TheOutput().Lock);
    TheOutput().Listener = std::move(listener);
}

}
