// Turns SDL's input events into reports to the InputFeed, and connects the clipboard, the input method and
// the browser. Lives between the start and the end of SDL's video and game controller systems.
#pragma once

#include "platform/core/Math.h"

#include <SDL.h>

#include <map>
#include <memory>
#include <optional>

namespace Branwick {

class SdlInput {
public:
    SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;
    ~SdlInput();

    /// Takes every event and ignores those that are not input.
    void Handle(const SDL_Event& event, SDL_Window* window);

    /// After a frame's events: wakes or dismisses the input method as the text fields ask.
    void EndPoll(SDL_Window* window);

private:
    struct Pad {
        std::unique_ptr<SDL_GameController, void (*)(SDL_GameController*)> Device{nullptr, SDL_GameControllerClose};
        Vec2 Stick{};
        bool LeftTrigger = false;
        bool RightTrigger = false;
    };

    void AddPad(int deviceIndex);
    void MoveAxis(const SDL_ControllerAxisEvent& event);

    std::map<SDL_JoystickID, Pad> _pads;
    std::optional<Vec2> _caret;
};

}  // namespace Branwick
