// The device's store of small typed values, kept in "preferences.json" in the data folder. It is read on
// first use and written by Save() and at shutdown. A damaged file is set aside, never overwritten; in one whose
// entries are only partly of the right kind, the others are read, and a copy of the file is set aside.
#pragma once

#include "platform/core/Event.h"

#include <string>
#include <string_view>

namespace Branwick::Preferences {

bool Has(std::string_view key);

/// The fallback comes back when the key is absent or holds a value of another kind.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Delete(std::string_view key);

/// Writes the file when anything has changed. A failure is logged and answered with false; the values
/// stay in memory and the next call tries again.
bool Save();

/// Whether the last save failed, so that what is in memory is not yet on the disk.
bool IsFailing();

/// Raised by a save that fails when the one before it did not: whoever tells the player hears of it once, not at
/// every attempt. A later success ends the failure.
inline Event<> SavesFailed;

/// Saves, then forgets everything: the next use reads the file as a new process would.
void Close();

}  // namespace Branwick::Preferences
