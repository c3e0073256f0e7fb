#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace Branwick {

struct HostSettings {
    std::string Title;
    /// An SVG file; the window does without an icon when it cannot be read.
    std::filesystem::path Icon;
};

/// Opens the window and the input and sound devices, calls `start` to load the first scene, runs frames until the
/// player or the game asks to quit, and shuts the runtime down. Returns the program's exit code; when the game cannot
/// be shown, it says why on standard error.
int RunHost(const HostSettings& settings, const std::function<void()>& start);

}  // namespace Branwick
