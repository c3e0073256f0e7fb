/*
 * Turns a hotkey's name into a key code and asks the keyboard about that key. A lookup goes to one
 * of two caches; on a miss the stored binding is read, parsed and kept. The held, down and up
 * queries come in two sets that differ in how the caller gives the default, as a key code or as a
 * key's name, and all of them end in the same test of two keys. A cached answer hides any later
 * change of the stored binding until ClearCaches empties both caches.
 */
#include "scene/settings/InputManager.h"

#include <map>

#include "platform/core/Runtime.h"
#include "platform/input/Keyboard.h"
#include "scene/persistence/PersistentData.h"

namespace Branwick::inline Client {
namespace InputManager {
namespace {

using KeyCache = std::map<std::string, KeyCode, std::less<>>;

KeyCache keyCache;
KeyCache keyCacheAlternative;
const ResetOnShutdown reset{ClearCaches};

/// Caches what `lookUp` finds; when it finds nothing, it is asked again the next time.
template <class LookUp>
KeyCode Cached(std::string_view name, bool alternative, LookUp lookUp) {
    // The caches are keyed by the bare name, so a hotkey's two bindings need separate maps to stay
    // apart.
    KeyCache& cache = alternative ? keyCacheAlternative : keyCache;
    if (const auto cached = cache.find(name); cached != cache.end())
        return cached->second;

    const std::optional<KeyCode> key = lookUp();
    if (key)
        cache.emplace(name, *key);
    return key.value_or(KeyCode::None);
}

std::optional<KeyCode> StoredKey(std::string_view name, bool alternative, std::string_view fallback) {
    // The fallback is a key's name too and goes through the same parsing as stored text.
    return ParseKeyName(PersistentData::GetString(BindingKey(name, alternative), fallback));
}

template <class Default>
bool EitherKey(bool (*test)(KeyCode), std::string_view name, Default deflt, Default alternative) {
    // Each key is tested by itself, so pressing the second key while the first is held still
    // counts as going down. The alternative is not looked up when the primary already answers
    // true.
    return test(GetKeyCode(name, deflt, false)) || test(GetKeyCode(name, alternative, true));
}

}

std::string BindingKey(std::string_view name, bool alternative) {
    // The name "Left" gives "Hotkey:Left" for the primary key and "HotkeyA:Left" for the
    // alternative.
    return std::string(alternative ? "HotkeyA:" : "Hotkey:").append(name);
}

KeyCode GetKeyCode(std::string_view name, KeyCode deflt, bool alternative) {
    // value_or leaves nothing unfound, so the default is cached like a stored key: the first
    // default passed for a name holds until ClearCaches.
    return Cached(name, alternative, [&] { return StoredKey(name, alternative, "").value_or(deflt); });
}

KeyCode GetKeyCode(std::string_view name, std::optional<std::string_view> deflt, bool alternative) {
    // Without a default the stored binding is not read at all, and the answer is None unless an
    // earlier call has cached a key.
    return Cached(name, alternative, [&] { return deflt ? StoredKey(name, alternative, *deflt) : std::nullopt; });
}

bool GetKey(std::string_view name, KeyCode deflt, KeyCode alternative) {
    return EitherKey(Keyboard::IsHeld, name, deflt, alternative);
}

bool GetKeyDown(std::string_view name, KeyCode deflt, KeyCode alternative) {
    return EitherKey(Keyboard::WentDown, name, deflt, alternative);
}

bool GetKeyUp(std::string_view name, KeyCode deflt, KeyCode alternative) {
    return EitherKey(Keyboard::WentUp, name, deflt, alternative);
}

bool GetKey(std::string_view name, std::optional<std::string_view> deflt, std::optional<std::string_view> alternative) {
    return EitherKey(Keyboard::IsHeld, name, deflt, alternative);
}

bool GetKeyDown(std::string_view name, std::optional<std::string_view> deflt,
                std::optional<std::string_view> alternative) {
    return EitherKey(Keyboard::WentDown, name, deflt, alternative);
}

bool GetKeyUp(std::string_view name, std::optional<std::string_view> deflt,
              std::optional<std::string_view> alternative) {
    return EitherKey(Keyboard::WentUp, name, deflt, alternative);
}

void ClearCaches() {
    keyCache.clear();
    keyCacheAlternative.clear();
}

}
}
