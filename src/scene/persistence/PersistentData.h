// What belongs to the player and outlives the run: progress, bests, hotkeys, most options. Values go to every
// data holder and come from the first that has them. A key always keeps one kind; a flag is the int 0 or 1.
#pragma once

#include <string>
#include <string_view>

namespace Branwick::inline Client {
namespace PersistentData {

std::string GetString(std::string_view key, std::string_view fallback);
int GetInt(std::string_view key, int fallback);
float GetFloat(std::string_view key, float fallback);

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void Delete(std::string_view key);
void Save();

/// Whether some holder wants what is read written back to all of them.
bool SynchronizationRequired();

}
}
