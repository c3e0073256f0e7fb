#include "scene/vendors/PlayerPrefsDataHolder.h"

#include "platform/io/Preferences.h"

namespace Branwick::inline Client {

std::optional<std::string> PlayerPrefsDataHolder::ReadString(std::string_view key) {
    return Preferences::Has(key) ? std::optional(Preferences::GetString(key)) : std::nullopt;
}

std::optional<int> PlayerPrefsDataHolder::ReadInt(std::string_view key) {
    return Preferences::Has(key) ? std::optional(Preferences::GetInt(key)) : std::nullopt;
}

std::optional<float> PlayerPrefsDataHolder::ReadFloat(std::string_view key) {
    return Preferences::Has(key) ? std::optional(Preferences::GetFloat(key)) : std::nullopt;
}

void PlayerPrefsDataHolder::Write(std::string_view key, std::string_view value) {
    Preferences::SetString(key, value);
}

void PlayerPrefsDataHolder::Write(std::string_view key, int value) {
    Preferences::SetInt(key, value);
}

void PlayerPrefsDataHolder::Write(std::string_view key, float value) {
    Preferences::SetFloat(key, value);
}

void PlayerPrefsDataHolder::Delete(std::string_view key) {
    Preferences::Delete(key);
}

// The preferences write whatever changed at the end of the frame, so that the keys written together in one step of
// the game reach the disk together.
void PlayerPrefsDataHolder::Flush() {}

}
