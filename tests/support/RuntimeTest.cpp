/*
 * Points the three XDG folders into a fresh temporary folder, then steps the runtime by hand, one
 * frame of fixed length at a time. The log listener keeps each line, the indices of errors and the
 * texts of exceptions, and the queries below read those lists. Static functions reach them through
 * _running, so two fixtures must not live at once.
 */
#include "support/RuntimeTest.h"

#include <algorithm>
#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/render/import/ModelImporter.h"

namespace Branwick {

RuntimeTest::RuntimeTest() {
    std::string pattern = std::filesystem::temp_directory_path() / "branwick-test-XXXXXX";
    // mkdtemp writes the folder's real name over the X's, so it needs a named, writable string.
    _folder = mkdtemp(pattern.data());
    setenv("XDG_DATA_HOME", (_folder / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (_folder / "config").c_str(), 1);
    setenv("XDG_CACHE_HOME", (_folder / "cache").c_str(), 1);

    Random::Seed(1);
    _running = this;
    Log::SetListener([this](Log::Level level, std::string_view line) {
        // Taken before the append below, the size is the index this line will get.
        if (level >= Log::Level::Error)
            _errors.push_back(_lines.size());
        _lines.emplace_back(line);
        if (level == Log::Level::Exception)
            _exceptions.emplace_back(line);
    });
}

// Again, because the fixture's members may have left something behind as they went.
RuntimeTest::~RuntimeTest() {
    Runtime::Shutdown();
    // The listener holds this, so it has to go before the members do, yet after the shutdown,
    // whose lines it still receives.
    Log::SetListener({});
    _running = nullptr;
    // With an error code remove_all reports a failure instead of throwing, which would end the
    // program from a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

void RuntimeTest::TearDown() {
    // Comes before the check, so that exceptions logged during the shutdown count too.
    Runtime::Shutdown();
    if (!_exceptions.empty())
        ADD_FAILURE() << _exceptions.size() << " unexpected exception(s); the first: " << _exceptions.front();
}

void RuntimeTest::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        Runtime::StepFrame(FrameStep);
}

void RuntimeTest::StepSeconds(float realSeconds) {
    // Rounds to whole frames: 1.1 seconds are 66.
    Step(RoundToInt(realSeconds / FrameStep));
}

bool RuntimeTest::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    // The condition is tested before the first step and again after the last, so a maxFrames of 0
    // tests it once and steps nothing.
    for (int frame = 0; !condition(); ++frame) {
        if (frame == maxFrames)
            return false;
        Step();
    }
    return true;
}

void RuntimeTest::WaitForModels() {
    while (ModelReading::Unfinished() > 0)
        Step();
    // The frame after that shows what arrived.
    Step();
}

int RuntimeTest::TakeExceptions(std::string_view text) {
    // Only _exceptions shrinks; ErrorsSince and WasLogged still find the excused lines.
    return static_cast<int>(
        std::erase_if(_exceptions, [&](const std::string& line) { return line.find(text) != line.npos; }));
}

size_t RuntimeTest::LoggedLines() {
    return _running->_lines.size();
}

std::string RuntimeTest::ErrorsSince(size_t lines) {
    std::string errors;
    for (const size_t line : _running->_errors)
        if (line >= lines)
            errors += _running->_lines[line] + "\n";
    return errors;
}

bool RuntimeTest::WasLogged(std::string_view text) const {
    return std::ranges::any_of(_lines, [&](const std::string& line) { return line.find(text) != line.npos; });
}

}
