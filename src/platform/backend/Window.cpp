/*
 * Opens the game's window with an OpenGL ES 3.0 context and gives Graphics a GlDevice to draw
 * with. Video, window, context and device each need the one before; the members are declared in
 * that order and so are torn down in reverse. When a step fails, DisplayError is thrown and the
 * finished steps are undone. ReportSize keeps Screen in line with the window, and Present copies
 * the device's image to it and swaps.
 */
#include "platform/backend/Window.h"

#include "platform/backend/gl/GlDevice.h"
#include "platform/core/Screen.h"

#include <SDL.h>

#include <algorithm>

namespace Branwick {
namespace {

constexpr int InitialWidth = 1280;
constexpr int InitialHeight = 720;
constexpr int SmallestWidth = 640;
constexpr int SmallestHeight = 360;
// The density at which one point is one pixel.
constexpr float PlainDpi = 96;

[[noreturn]] void ThrowNoDrawing() {
    throw DisplayError(std::string("The game needs OpenGL ES 3.0, which this display does not offer (") +
                       SDL_GetError() + ").");
}

/// With no display, SDL falls back on a driver that shows nothing; the game would run unseen for ever.
bool FellBackOnNothing() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named by the hint was asked for, so it does not count as a fallback.
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

/// Asked first, because probing for Wayland outside any desktop prints a complaint of its own.
bool MayHaveDisplay() {
    return std::string_view(SDL_GetPlatform()) != "Linux" || SDL_GetHint(SDL_HINT_VIDEODRIVER) ||
           SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("XDG_RUNTIME_DIR");
}

/// A window larger than the screen would hang off its edges, a phone's or an upright monitor's among them; there the
/// window takes the screen's free area instead, whatever its shape.
SDL_Point InitialSize(Window::Kind kind) {
    SDL_Rect usable;
    // Free areas of 1920 x 1040 give 1280 x 720; one of 800 x 1200 is too narrow and is taken as
    // it is.
    if (kind == Window::Kind::Offscreen || SDL_GetDisplayUsableBounds(0, &usable) != 0 ||
        (usable.w >= InitialWidth && usable.h >= InitialHeight))
        return {InitialWidth, InitialHeight};
    // The minimum still holds: 320 x 568 becomes 640 x 568.
    return {std::max(usable.w, SmallestWidth), std::max(usable.h, SmallestHeight)};
}

SDL_Window* CreateWindow(const std::string& title, Window::Kind kind) {
    // SDL chooses the window's pixel format by these attributes, so they are set before it is
    // created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // The window only ever receives finished images.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Uint32 flags =
        kind == Window::Kind::Offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    const SDL_Point size = InitialSize(kind);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          SDL_WINDOW_OPENGL | flags);
    if (!window)
        ThrowNoDrawing();
    SDL_SetWindowMinimumSize(window, SmallestWidth, SmallestHeight);
    return window;
}

}  // namespace

Window::Video::Video(Kind kind) {
    if (kind == Kind::Offscreen) {
        // The override beats a driver named in the environment. With the hint set, MayHaveDisplay
        // and FellBackOnNothing both accept the offscreen driver.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Leaves interrupt signals to the process instead of having SDL turn them into quit
        // events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    const bool started = MayHaveDisplay() && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (started && !FellBackOnNothing())
        return;
    // The destructor does not run when the constructor throws, so a started subsystem is closed
    // here.
    if (started)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw DisplayError("There is no display to open the game's window on; please start it from a graphical desktop.");
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const std::string& title, Kind kind)
    : _video(kind),
      _window(CreateWindow(title, kind), SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext) {
    if (!_context)
        ThrowNoDrawing();
    SDL_GL_SetSwapInterval(1);
    // The device calls OpenGL in its constructor, so it has to wait for the context, which SDL
    // makes current on creating it.
    _device = std::make_unique<GlDevice>();
    Graphics::SetDevice(_device.get());
    if (kind == Kind::OnScreen)
        ReportSize();
}

Window::~Window() {
    // Graphics lets go of the device before it is destroyed, and the device goes while the context
    // still exists. The context and the window follow after this body, as members.
    Graphics::SetDevice(nullptr);
    _device.reset();
    GlName::ContextLost();
}

void Window::SetIcon(Bitmap icon) {
    // SDL wants the top row first. The icon was passed by value, so the flip stays in here.
    icon.FlipVertically();
    // The surface borrows the pixels, so `icon` must outlive it; SDL keeps its own copy for the
    // window.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.Pixels().data(), icon.Width(), icon.Height(), 32,
                                                              icon.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(Native(), surface);
    SDL_FreeSurface(surface);
}

void Window::ReportSize() const {
    int width = 0, height = 0, widthInPoints = 0;
    SDL_GL_GetDrawableSize(Native(), &width, &height);
    SDL_GetWindowSize(Native(), &widthInPoints, nullptr);
    // A side of zero would break the division below, and an unchanged size needs no report.
    if (std::min({width, height, widthInPoints}) <= 0 || Screen::Size() == Vec2(width, height))
        return;
    // 2560 pixels across 1280 points give 192. The density is set first, so that it is right by
    // the time Resize runs.
    Screen::SetDpi(PlainDpi * static_cast<float>(width) / static_cast<float>(widthInPoints));
    Screen::Resize(width, height);
}

bool Window::IsVisible() const {
    return (SDL_GetWindowFlags(Native()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

std::optional<int> Window::RefreshRate() const {
    SDL_DisplayMode mode;
    // SDL gives a rate of 0 when it does not know it.
    if (SDL_GetWindowDisplayMode(Native(), &mode) != 0 || mode.refresh_rate <= 0)
        return std::nullopt;
    return mode.refresh_rate;
}

void Window::Present() {
    _device->Present(Screen::Width(), Screen::Height());
    SDL_GL_SwapWindow(Native());
}

void Window::Finish() {
    glFinish();
}

}  // namespace Branwick
