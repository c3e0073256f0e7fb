// The keyboard by the names of hotkeys. Each has a primary and an alternative key, stored by name in the persistent
// data and cached here; the caller's defaults serve while nothing is stored.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/input/KeyCode.h"

namespace Branwick::inline Client {
namespace InputManager {

/// The persistent key under which a hotkey's binding is stored.
std::string BindingKey(std::string_view name, bool alternative);

/// A stored text that is no key's name gives the default.
KeyCode GetKeyCode(std::string_view name, KeyCode deflt, bool alternative);
/// Here it gives None, as does an absent default.
KeyCode GetKeyCode(std::string_view name, std::optional<std::string_view> deflt, bool alternative);

/// Held; went down in this frame; went up in this frame.
bool GetKey(std::string_view name, KeyCode deflt, KeyCode alternative);
bool GetKeyDown(std::string_view name, KeyCode deflt, KeyCode alternative);
bool GetKeyUp(std::string_view name, KeyCode deflt, KeyCode alternative);

bool GetKey(std::string_view name, std::optional<std::string_view> deflt, std::optional<std::string_view> alternative);
bool GetKeyDown(std::string_view name, std::optional<std::string_view> deflt,
                std::optional<std::string_view> alternative);
bool GetKeyUp(std::string_view name, std::optional<std::string_view> deflt,
              std::optional<std::string_view> alternative);

/// Makes changed bindings take effect.
void ClearCaches();

}
}
