/*
 * Reads and writes go to the functions given to Connect, or to a string kept here while there are
 * none.
 */
#include "platform/input/Clipboard.h"

#include "platform/core/Runtime.h"

namespace Branwick::Clipboard {
namespace {

struct State {
    std::function<std::string()> Read;
    std::function<void(const std::string&)> Write;
    std::string OwnText;
} state;
// Shutdown drops the connected functions as well as the game's own text.
const ResetOnShutdown reset{[] { state = {}; }};

}  // namespace

std::string Text() {
    return state.Read ? state.Read() : state.OwnText;
}

void SetText(const std::string& text) {
    if (state.Write)
        state.Write(text);
    else
        state.OwnText = text;
}

void Connect(std::function<std::string()> read, std::function<void(const std::string&)> write) {
    state.Read = std::move(read);
    state.Write = std::move(write);
}

}  // namespace Branwick::Clipboard
