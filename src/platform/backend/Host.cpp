#include "platform/backend/Host.h"

#include "platform/backend/OpenAlDevice.h"
#include "platform/backend/SdlInput.h"
#include "platform/backend/Window.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/io/Files.h"
#include "platform/render/Graphics.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace Branwick {
namespace {

using Timer = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int IconSide = 128;
/// A longer pause, such as a suspended machine, does not count as time in the game.
constexpr float LongestStep = 1.0f / 3;
/// Frames come no faster than the display shows them, nor than this many a second, even where it does not pace them.
constexpr int MostFramesPerSecond = 60;
constexpr auto ShortestUnseenFrame = 30ms;

void LoadIcon(Window& window, const std::filesystem::path& path) {
    if (!Files::Exists(path))
        return;
    if (auto icon = Bitmap::RasteriseSvg(Files::ReadText(path), IconSide, IconSide))
        window.SetIcon(std::move(*icon));
}

/// Returns whether the window has to be shown again, because it was uncovered or changed its size.
bool HandleHostEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT)
        Runtime::RequestQuit();
    if (event.type != SDL_WINDOWEVENT)
        return false;
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
        Runtime::FocusChanged.Raise(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
    return event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
           event.window.event == SDL_WINDOWEVENT_SHOWN || event.window.event == SDL_WINDOWEVENT_RESTORED;
}

/// Returns whether the window has to be shown again.
bool PumpEvents(Window& window, SdlInput& input) {
    bool uncovered = false;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        input.Handle(event, window.Native());
        Guarded("Window", [&] { uncovered |= HandleHostEvent(event); });
    }
    input.EndPoll(window.Native());
    Guarded("Window", [&] { window.ReportSize(); });
    return uncovered;
}

Timer::duration ShortestFrame(const Window& window) {
    const int rate = std::min(window.RefreshRate().value_or(MostFramesPerSecond), MostFramesPerSecond);
    return std::chrono::duration_cast<Timer::duration>(std::chrono::duration<double>(1.0 / rate));
}

/// A frame that would look like the last is not drawn, and then not shown either: the window still holds it.
void RunFrames(Window& window, SdlInput& input) {
    auto last = Timer::now();
    bool stale = true;
    while (!Runtime::IsQuitRequested()) {
        stale |= PumpEvents(window, input);
        const auto now = Timer::now();
        const float step = std::chrono::duration<float>(now - std::exchange(last, now)).count();
        const bool visible = window.IsVisible();

        Runtime::StepFrame(std::min(step, LongestStep), visible);
        if (visible && (!Graphics::Statistics().Unchanged || stale)) {
            window.Present();
            stale = false;
        }
        std::this_thread::sleep_until(now + (visible ? ShortestFrame(window) : ShortestUnseenFrame));
    }
}

bool Play(const HostSettings& settings, const std::function<void()>& start) {
    Window window(settings.Title);
    Guarded("Window icon", [&] { LoadIcon(window, settings.Icon); });
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Warning("Gamepads are not available: {}", SDL_GetError());
    SdlInput input;
    StartSoundDevice();

    const bool started = Guarded("Start", start);
    if (started)
        RunFrames(window, input);
    Runtime::Shutdown();
    return started;
}

}  // namespace

int RunHost(const HostSettings& settings, const std::function<void()>& start) {
    bool played = false;
    try {
        played = Play(settings, start);
    } catch (const DisplayError& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    SDL_Quit();
    return played ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace Branwick
