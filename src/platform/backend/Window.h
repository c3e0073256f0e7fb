#pragma once

#include "platform/render/Bitmap.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

struct SDL_Window;

namespace Branwick {
class GlDevice;

/// The game cannot be shown. The message is one sentence for the player.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The window and its drawing context. While it exists, `Graphics` draws with it.
class Window {
public:
    enum class Kind {
        OnScreen,
        /// Needs no display, and leaves the size of `Screen` to the caller.
        Offscreen,
    };

    /// Throws DisplayError.
    explicit Window(const std::string& title, Kind kind = Kind::OnScreen);
    ~Window();

    void SetIcon(Bitmap icon);
    /// Tells `Screen` the window's size in real pixels, and their density.
    void ReportSize() const;
    bool IsVisible() const;
    /// Of the display the window is on, in frames a second, when the display tells.
    std::optional<int> RefreshRate() const;
    /// Shows the frame last drawn.
    void Present();
    /// Returns once everything has really been drawn.
    void Finish();
    SDL_Window* Native() const { return _window.get(); }

private:
    struct Video {
        Video(Kind kind);
        ~Video();
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    std::unique_ptr<GlDevice> _device;
};

}  // namespace Branwick
