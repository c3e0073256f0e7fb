// The system's clipboard. With no window it is one of the game's own.
#pragma once

#include <functional>
#include <string>

namespace Branwick::Clipboard {

std::string Text();
void SetText(const std::string& text);

/// Connects the system's clipboard; empty functions disconnect it.
void Connect(std::function<std::string()> read, std::function<void(const std::string&)> write);

}  // namespace Branwick::Clipboard
