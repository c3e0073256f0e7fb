#include "support/Screenshots.h"

#include "platform/backend/Window.h"
#include "platform/io/Files.h"
#include "platform/render/Graphics.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace Branwick {
namespace {

std::optional<Window> window;

/// The driver must be let go before the program's own exit begins to take it apart.
class WindowCloser : public testing::Environment {
    void TearDown() override { window.reset(); }
};
const auto* const closer = testing::AddGlobalTestEnvironment(new WindowCloser);

std::filesystem::path BuildFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

}  // namespace

void EnableDrawing() {
    if (window)
        return;
    // Each test has a cache folder of its own, where the driver would compile every shader again.
    setenv("MESA_SHADER_CACHE_DIR", (BuildFolder() / "shader_cache").c_str(), 0);
    window.emplace("Test", Window::Kind::Offscreen);
}

Bitmap TakeScreenshot() {
    EnableDrawing();
    return Graphics::CaptureScreen();
}

Bitmap SaveScreenshot(std::string_view name) {
    Bitmap picture = TakeScreenshot();
    SavePicture(name, picture);
    return picture;
}

void SavePicture(std::string_view name, const Bitmap& picture) {
    Files::Write(BuildFolder() / "screenshots" / (std::string(name) + ".png"), picture.EncodePng());
}

}  // namespace Branwick
