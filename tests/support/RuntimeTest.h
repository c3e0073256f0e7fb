// The base of tests that use the runtime: each gets a fresh runtime, a fixed seed and an empty data folder, and fails
// when the runtime's net catches an exception that the test did not expect.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Runtime.h"

namespace Branwick {

class RuntimeTest : public testing::Test {
public:
    static constexpr float FrameStep = 1.f / 60;

    RuntimeTest();
    ~RuntimeTest() override;

    /// Steps frames without drawing them.
    static void Step(int frames = 1);
    static void StepSeconds(float realSeconds);
    /// Whether the condition came true within that many frames.
    [[nodiscard]] static bool StepUntil(const std::function<bool()>& condition, int maxFrames = 600);

    /// Steps frames until every model that is being read has arrived or been refused; their reader's time bounds it.
    static void WaitForModels();

    /// Excuses the logged exceptions that contain the text, and returns how many there were.
    int TakeExceptions(std::string_view text);
    bool WasLogged(std::string_view text) const;
    /// How many lines have been logged; with ErrorsSince, what went wrong after a point.
    static size_t LoggedLines();
    /// The errors and exceptions logged since that many lines, one to a line.
    static std::string ErrorsSince(size_t lines);

    /// Empty at the start and removed at the end. The XDG folders lie inside it.
    const std::filesystem::path& TempFolder() const { return _folder; }

protected:
    /// Shuts the runtime down while the fixture's members still exist. An override calls it.
    void TearDown() override;

private:
    static inline RuntimeTest* _running = nullptr;

    std::filesystem::path _folder;
    std::vector<std::string> _lines;
    std::vector<size_t> _errors;  // the lines that are errors or exceptions
    std::vector<std::string> _exceptions;
};

}
