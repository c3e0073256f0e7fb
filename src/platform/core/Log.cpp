#include "platform/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <cstdlib>
#include <mutex>
#include <string>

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

/// How many bytes the UTF-8 character that starts at `at` takes; 0 for a byte that starts none.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    const std::size_t length = byte < 0x80   ? 1
                               : byte < 0xC2 ? 0
                               : byte < 0xE0 ? 2
                               : byte < 0xF0 ? 3
                               : byte < 0xF5 ? 4
                                             : 0;
    for (std::size_t next = 1; next < length; ++next)
        if (at + next >= text.size() || (static_cast<unsigned char>(text[at + next]) & 0xC0) != 0x80)
            return 0;
    return length;
}

/// Names, paths and texts from other players' files are logged as they are, and a terminal obeys the escape sequences
/// among them: it could be retitled or cleared. So control characters, the eight-bit ones too, and bytes that are no
/// UTF-8 are shown escaped; a tab stays.
std::string Printable(std::string_view line) {
    std::string shown;
    shown.reserve(line.size());
    for (std::size_t at = 0; at < line.size();) {
        const auto byte = static_cast<unsigned char>(line[at]);
        const std::size_t length = CharacterLength(line, at);
        if (length == 0) {
            shown += fmt::format("\\x{:02x}", byte);
            ++at;
        } else if (byte == '\n') {
            shown += "\\n";
        } else if (byte == '\r') {
            shown += "\\r";
        } else if ((byte < 0x20 && byte != '\t') || byte == 0x7F) {
            shown += fmt::format("\\x{:02x}", byte);
        } else if (byte == 0xC2 && static_cast<unsigned char>(line[at + 1]) < 0xA0) {
            shown += fmt::format("\\u{:04x}", static_cast<unsigned char>(line[at + 1]));
        } else {
            shown.append(line.substr(at, length));
        }
        at += length;
    }
    return shown;
}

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
    output.Console.log(Severity[static_cast<int>(level)], Printable(line));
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
